// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <optional>

// One line of a hunspell dictionary: a stem and the one-letter flags of its affix rules.
struct DicEntry
{
    QString word;
    QString flags;
};

// The entries of a .dic text (its first line is their count).
QList<DicEntry> readDicEntries(QStringView text);

// Expands entries to all their forms with hunspell's `unmunch` and the given .aff.
class Unmuncher
{
public:
    Unmuncher(QString unmunchPath, QString affPath);
    // The encoding of the .aff's SET line, that of its .dic too; nullopt when the .aff cannot
    // be read or names one this tool does not know.
    std::optional<QStringConverter::Encoding> encoding() const { return m_encoding; }
    // nullopt when unmunch fails.
    std::optional<QStringList> forms(const QList<DicEntry>& entries) const;

private:
    QString m_unmunch;
    QString m_aff;
    std::optional<QStringConverter::Encoding> m_encoding;
};
