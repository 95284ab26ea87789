// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/hunspell/hunspellcompoundjudge.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell/hunspell.hxx>

#include <utility>

HunspellCompoundJudge::HunspellCompoundJudge()
    : HunspellCompoundJudge(
        QStringLiteral(MURMEX_HUNSPELL_AFF), QStringLiteral(MURMEX_HUNSPELL_DIC))
{ }

HunspellCompoundJudge::HunspellCompoundJudge(QString affixPath, QString dictionaryPath)
    : m_affixPath(std::move(affixPath))
    , m_dictionaryPath(std::move(dictionaryPath))
{ }

HunspellCompoundJudge::~HunspellCompoundJudge() = default;

Hunspell* HunspellCompoundJudge::dictionary()
{
    if (m_readTried)
        return m_hunspell.get();
    m_readTried = true;
    // hunspell itself would complain on the terminal and go on with an empty dictionary.
    if (!QFileInfo(m_affixPath).isFile() || !QFileInfo(m_dictionaryPath).isFile())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(m_affixPath).constData(),
        QFile::encodeName(m_dictionaryPath).constData());
    // The words are asked in the dictionary's own encoding (its SET line). ISO 8859-15 has
    // A–Z, Ä, Ö and Ü where ISO 8859-1 has them.
    const std::string encoding = hunspell->get_dict_encoding();
    if (encoding == "UTF-8")
        m_encoding = Encoding::Utf8;
    else if (encoding == "ISO8859-1" || encoding == "ISO8859-15")
        m_encoding = Encoding::Latin1;
    else
        return nullptr;
    m_hunspell = std::move(hunspell);
    return m_hunspell.get();
}

bool HunspellCompoundJudge::acceptsAsCompound(QStringView upperCaseWord)
{
    Hunspell* hunspell = dictionary();
    if (!hunspell)
        return false;
    // Asked in capitals as the board spells it: hunspell then tries the word in small letters
    // and capitalised as well, and "SS" as "ß" (CHECKSHARPS), which no other form would get.
    const QByteArray word
        = m_encoding == Encoding::Latin1 ? upperCaseWord.toLatin1() : upperCaseWord.toUtf8();
    int info = 0;
    return hunspell->spell(word.toStdString(), &info) && (info & SPELL_COMPOUND) != 0;
}
