#pragma once

#include "support/QtPrinters.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// Three steps back: the first gives afterFirst, and the third leaves the text as the second left
// it, so that no step brings back what an earlier one took away.
inline void expectOneStepBackAndNoReturn(const std::function<void()>& stepBack, const std::function<QString()>& text,
                                         const QString& afterFirst)
{
    stepBack();
    EXPECT_EQ(text(), afterFirst);
    stepBack();
    const QString second = text();
    stepBack();
    EXPECT_EQ(text(), second) << "a step back brought back what an earlier one took away";
}
