#pragma once

#include "platform/HeldFiles.h"

#include <QString>
#include <QUrl>

class QWebEngineProfile;

// How the browsers show local files: through a scheme of the module's own, which serves a page in
// the encoding of its document and what the program holds in memory, and a guard on every request
// of a local file (LocalFiles.cpp).

// Registers the scheme; the first profile calls it, before the engine starts.
void registerLocalScheme();
// False when something started the engine before the scheme could be added: local pages are then
// shown as plain file: pages.
bool isLocalSchemeRegistered();
// Puts the guard and the scheme's handler on the profile every browser shares.
void guardLocalFiles(QWebEngineProfile* profile);

// The address a local page (an absolute, clean path) is shown at, in the encoding when one is
// given (the pages navigated to with an encoding are served declaring it).
QUrl localPageAddress(const QString& absolutePath, const QString& encoding);
// Whether the page at absolutePath was shown in an encoding of its document.
bool isShownInItsEncoding(const QString& absolutePath);
// Whether a text (a title) is an address of the scheme.
bool isLocalPageAddressText(const QString& text);

// The address as the rest of the program knows it: local pages as file: URLs, without what the
// scheme added to them.
QUrl outsideUrl(const QUrl& url);
QString outsideUrlText(const QString& url);

// What the program holds in memory of the files that local pages ask for (BrowserEngine).
void setHeldFiles(HeldFileLookup lookup);
