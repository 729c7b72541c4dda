/*
 * Keeps the settings as an ordered vector of key/value pairs and moves them to and from the
 * settings file's text. readFile checks that the file exists, reads it through readProgramFile and
 * hands the text to readText, which overwrites entries by position. toText writes the entries back
 * in the same order for writeFile, which runs the beforeWrite hook first. Lookups and updates scan
 * for the first exact key match and ignore appName and section.
 */
#include "workspace/SettingsStore.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// NUL and the other control characters have no place in the settings file. Bytes the code
// page 932 decoder cannot read come out as U+001A, so they are caught here as well; codes it
// reads but that stand for no character come out as U+FFFD (see readFile).
bool isForbiddenControl(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\r' || u == u'\n')
        return false;
    // Besides the C0 controls, DEL and the C1 range count as well: U+0085 is rejected, while
    // U+00A0 passes.
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

bool hasForbiddenControl(const QString& line)
{
    for (const QChar c : line) {
        if (isForbiddenControl(c))
            return true;
    }
    return false;
}

// Only spaces are skipped, so a tab before a key or value stays part of it.
qsizetype skipBlanks(const QString& s, qsizetype from)
{
    while (from < s.size() && s.at(from) == u' ')
        ++from;
    return from;
}

} // namespace

QString SettingsStore::value(const QString& appName, const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    Q_UNUSED(appName);
    Q_UNUSED(section);
    // Only the first entry with the key counts. When the file held a key twice, the later line's
    // value is never returned, and setValue changes only the first.
    for (const IniEntry& e : entries_) {
        if (e.key == key)
            return e.value;
    }
    return defaultValue;
}

bool SettingsStore::setValue(const QString& appName, const QString& section, const QString& key,
                             const QString& value)
{
    Q_UNUSED(appName);
    Q_UNUSED(section);
    if (key.isEmpty())
        return false;
    for (IniEntry& e : entries_) {
        if (e.key == key) {
            e.value = value;
            return true;
        }
    }
    entries_.push_back(IniEntry{key, value});
    return true;
}

void SettingsStore::remove(const QString& key)
{
    std::erase_if(entries_, [&](const IniEntry& e) { return e.key == key; });
}

IniReadStatus SettingsStore::readFile(const QString& iniPath)
{
    const QFileInfo info(iniPath);
    if (!info.exists())
        return IniReadStatus::Missing;
    const TextReadResult read = readProgramFile(iniPath);
    if (!read.ok)
        return IniReadStatus::Unreadable;
    return readText(read.text, read.encoding == TextEncoding::Cp932) ? IniReadStatus::Ok : IniReadStatus::Damaged;
}

bool SettingsStore::readText(const QString& text, bool fromCodePage932)
{
    // A file that is not UTF-8 was decoded as code page 932, where U+FFFD marks an unassigned code.
    bool damaged = false;
    size_t record = 0;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (hasForbiddenControl(line) || (fromCodePage932 && line.contains(QChar::ReplacementCharacter))) {
            damaged = true;
            // A damaged line takes no record number, so each line after it lands one entry
            // earlier.
            continue;
        }
        const qsizetype keyStart = skipBlanks(line, 0);
        const qsizetype comma = line.indexOf(u',', keyStart);
        // Trailing blanks stay in the key: " a ,b" gives key "a " and value "b". A line with no
        // comma, such as "x", gives key "x" and an empty value.
        const QString key = comma < 0 ? line.mid(keyStart) : line.mid(keyStart, comma - keyStart);
        if (key.isEmpty())
            continue;
        const QString value = comma < 0 ? QString() : line.mid(skipBlanks(line, comma + 1));
        // Entries past the last record read keep their keys and values, so a key stored before
        // reading survives unless a line lands on its position.
        if (record < entries_.size())
            entries_[record] = IniEntry{key, value};
        else
            entries_.push_back(IniEntry{key, value});
        ++record;
    }
    return !damaged;
}

QString SettingsStore::toText() const
{
    QString text;
    for (const IniEntry& e : entries_)
        text += e.key + u',' + e.value + QStringLiteral("\r\n");
    return text;
}

bool SettingsStore::writeFile(const QString& iniPath)
{
    if (beforeWrite)
        beforeWrite(iniPath);
    return writeOwnFile(iniPath, toText()).ok;
}

const IniEntry& SettingsStore::entry(int i) const
{
    // The shared empty entry lives until the program ends, so the returned reference stays valid.
    static const IniEntry empty;
    if (i < 0 || i >= count())
        return empty;
    return entries_[static_cast<size_t>(i)];
}
