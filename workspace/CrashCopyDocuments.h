#pragma once

#include <QString>

struct Document;

// What the crash copies need of the documents' owner: the documents in their order, and a way to
// put recovered work into them.
class CrashCopyDocuments {
public:
    virtual int documentCount() const = 0;
    virtual Document& doc(int n) = 0;
    virtual const Document& doc(int n) const = 0;
    virtual int currentIndex() const = 0;
    virtual int documentHoldingFile(const QString& path, int except = -1) const = 0;
    // Adds a document at the end and makes it current; false when none can be added.
    virtual bool addDocument(const QString& folder = QString()) = 0;
    // A document that recovered work came back as is named by the file its work belongs to.
    virtual void nameRecoveredDocument(int n, const QString& folder, const QString& fileName) = 0;
    // Puts recovered text into document n: as a command's change that undo takes back when
    // `asChange`, else as the text of a new document.
    virtual void putRecoveredText(int n, const QString& text, bool asChange) = 0;
    // Puts document n on show, its source selected.
    virtual void showRecoveredDocument(int n) = 0;

protected:
    ~CrashCopyDocuments() = default;
};
