#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// A file's contents as the program holds them in memory (an open document's text, not yet
// saved): what a local page that asks for the file is shown in place of the file on disk.
struct HeldFile {
    QByteArray bytes;
    QByteArray contentType; // with its charset: "text/css;charset=Shift_JIS"
};

// Asked on the main thread for each local file that a page asks for, by its absolute, clean
// path; nullopt when the program holds nothing for that path and the file on disk is shown.
using HeldFileLookup = std::function<std::optional<HeldFile>(const QString& absolutePath)>;
