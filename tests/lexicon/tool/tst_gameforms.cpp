// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/gameforms.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Small sources in the shape of the real ones, expanded with the real affix rules.
const QString kHunspellDic = uR"(32
Haus/Tpmij
Tür/EPMmij
Brett/RSTMmij
Butter/ijm
Frieden/Sm
Berlin/Sm
Kempten/Sm
Milena/S
Siloturm/Sm
Sinnieren/S
Einsamkeit/m
Übermüden/SJm
Neustadt/S
GmbH/S
USA
km
Pkw/S
kV
spielen/DIXY
schwer/AC
zischeln
Gezischel/S
Logarithmen/m
Motzerei/m
Umland/STm
Bison/S
Bisonbestand/Sm
Bisonberg/S
Meier/NS
Bisonmeier/S
haus/hke
aal/EPSTozm
)"_s;

// Entries follow the shape "singular {gender} | plural {pl} :: English". Remarks in parentheses,
// such as a town or a forename, mark entries that the rows below expect to stay out of the game's
// words.
const QString kGermanEnglish = uR"(# Version :: test
Silo {n} | Silos {pl} :: silo | silos
Turm {m} | Türme {pl} :: tower | towers
Kraft {f} | Kräfte {pl} :: force | forces
Logarithmus {m} :: logarithm
Land {n} | Länder {pl} :: country | countries
Bestand {m} | Bestände {pl} :: stock | stocks
Berg {m} | Berge {pl} :: mountain | mountains
Frieden {m} [pol.] :: peace
Butter {f} [cook.] :: butter
Zimmertür {f} [constr.] | Zimmertüren {pl} :: room door | room doors
Spielbrett {n} | Spielbretter {pl} :: game board | game boards
Hauptmann {m} | Hauptleute {pl} :: captain | captains
Stammkunde {m} | Stammkunden {pl} :: regular customer | regular customers
Eltern {pl} :: parents
Ernst {m} (männlicher Vorname) :: Ernest (male forename)
Neustadt (Stadt in Deutschland) [geogr.] :: Neustadt (town in Germany)
Aalen {n} (Stadt in Baden-Württemberg) [geogr.] :: Aalen
Schwerkraft {f} [phys.] [astron.] :: gravity
Py {n} :: pyridine
)"_s;

// One plain form per line, with no affix flags. It mixes game words with names (Berlin, Frankfurt)
// and abbreviations without their dot (bzw, ca), which the rows expect to be dropped.
const QString kWordList = uR"(Haus
Haustür
Haustüren
Berlin
Frankfurt
Türfrieden
Übermüdungen
Zöpfchen
Schwerkraft
Spielens
bzw
ca
)"_s;

} // namespace

// Builds the game's word forms once from three small sources and checks which forms are kept as
// words and which are set aside in dropped.
class TestGameForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The unmunch program and the affix file come from the MURMEX_UNMUNCH and
        // MURMEX_HUNSPELL_AFF macros, so the dictionary is expanded with the real affix rules.
        const Unmuncher unmuncher(
            QStringLiteral(MURMEX_UNMUNCH), QStringLiteral(MURMEX_HUNSPELL_AFF));
        const std::optional<GameForms> forms
            = gameForms({kWordList, kHunspellDic, kGermanEnglish}, unmuncher);
        QVERIFY(forms.has_value());
        // Filled once here and shared by every data row of both test functions.
        m_forms = *forms;
    }

    void followsTheGamesRules_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("word");

        // Forms are looked up upper-cased as the board spells them, with umlauts kept.
        QTest::newRow("noun with its plural flags") << u"HÄUSERN"_s << true;
        QTest::newRow("genitive in -es") << u"HAUSES"_s << true;
        QTest::newRow("a genitive alone, vouched for as a noun") << u"FRIEDENS"_s << true;
        QTest::newRow("no plural, vouched for as a noun") << u"BUTTER"_s << true;
        QTest::newRow("compound of known parts") << u"SILOTURMS"_s << true;
        QTest::newRow("nominalised verb") << u"SINNIEREN"_s << true;
        QTest::newRow("noun ending") << u"EINSAMKEIT"_s << true;
        QTest::newRow("-ung noun of a nominalised verb") << u"ÜBERMÜDUNGEN"_s << true;
        QTest::newRow("verb forms") << u"SPIELTEN"_s << true;
        QTest::newRow("compound of the dictionary, like its last part") << u"ZIMMERTÜREN"_s << true;
        QTest::newRow("... its other forms by that part's rules") << u"ZIMMERTÜRE"_s << true;
        QTest::newRow("compound of the dictionary, dative plural") << u"SPIELBRETTERN"_s << true;
        QTest::newRow("... genitive") << u"SPIELBRETTS"_s << true;
        // The dictionary's own plural (Hauptleute) wins. The next row shows that the last part's
        // plural (Männer) is then not added.
        QTest::newRow("plural unlike the last part's: the dictionary's") << u"HAUPTLEUTE"_s << true;
        QTest::newRow("... not the part's") << u"HAUPTMÄNNER"_s << false;
        QTest::newRow("weak masculine genitive") << u"STAMMKUNDEN"_s << true;
        QTest::newRow("plural only, dative") << u"ELTERN"_s << true;
        QTest::newRow("word list compound of known forms") << u"HAUSTÜREN"_s << true;
        QTest::newRow("word list noun ending") << u"ZÖPFCHEN"_s << true;
        QTest::newRow("collective of a verb") << u"GEZISCHELS"_s << true;
        QTest::newRow("genitive of a nominalised verb") << u"SPIELENS"_s << true;
        QTest::newRow("Latin plural of a known noun") << u"LOGARITHMEN"_s << true;
        QTest::newRow("noun ending of a verb's stem") << u"MOTZEREI"_s << true;
        QTest::newRow("preposition in front") << u"UMLANDES"_s << true;
        // Bisonbestand is accepted because Bestand is a known noun in the German-English source.
        // Bisonberg is not, though Berg is listed too, and Bison alone is rejected even though the
        // hunspell source lists it.
        QTest::newRow("any stem in front of a known noun") << u"BISONBESTANDS"_s << true;
        QTest::newRow("... not in front of a place's last part") << u"BISONBERG"_s << false;
        QTest::newRow("... nor alone") << u"BISON"_s << false;
        QTest::newRow("a family name's ending") << u"BISONMEIER"_s << false;
        // Schwerkraft is also in the word list, so the form is expected from there.
        QTest::newRow("a place that is also a word, left to the other sources")
            << u"SCHWERKRAFT"_s << true;

        // Names and abbreviations follow. Each of them is rejected, whichever source lists it.
        QTest::newRow("city") << u"BERLIN"_s << false;
        QTest::newRow("city's genitive") << u"KEMPTENS"_s << false;
        QTest::newRow("first name") << u"MILENA"_s << false;
        QTest::newRow("city named in the dictionary, though a compound") << u"NEUSTADT"_s << false;
        QTest::newRow("first name with a gender") << u"ERNST"_s << false;
        QTest::newRow("word list name") << u"FRANKFURT"_s << false;
        // Berlin, Kempten, Milena, GmbH, USA, km, Pkw and kV all come from the hunspell source,
        // which shows that its entries can still be dropped.
        QTest::newRow("capitals inside") << u"GMBH"_s << false;
        QTest::newRow("... and its forms") << u"GMBHS"_s << false;
        QTest::newRow("all capitals") << u"USA"_s << false;
        QTest::newRow("unit without a vowel") << u"KM"_s << false;
        QTest::newRow("capitalised, without a vowel") << u"PKWS"_s << false;
        QTest::newRow("symbol with a capital inside") << u"KV"_s << false;
        QTest::newRow("abbreviation the word list writes without its dot") << u"BZW"_s << false;
        QTest::newRow("two-letter item of the dictionary") << u"PY"_s << false;
        QTest::newRow("stem only in compounds") << u"AAL"_s << false;
    }

    void followsTheGamesRules()
    {
        QFETCH(QString, form);
        QFETCH(bool, word);
        // Only membership in words is checked here. Whether a rejected form also lands in dropped
        // is checked in listsWhatItLeftOut.
        QCOMPARE(m_forms.words.contains(form), word);
    }

    // Left out forms are listed for checking the rules by hand, never twice and never a word.
    void listsWhatItLeftOut()
    {
        // Two of these come from the hunspell source (BERLIN, GMBH) and two from the word list
        // (BZW, FRANKFURT), so both sources report what they leave out.
        for (const QString& form : {u"BERLIN"_s, u"GMBH"_s, u"BZW"_s, u"FRANKFURT"_s})
            QVERIFY2(m_forms.dropped.contains(form), qPrintable(form));
        // No form may sit in both lists: dropped and words never overlap.
        for (const QString& form : std::as_const(m_forms.dropped))
            QVERIFY2(!m_forms.words.contains(form), qPrintable(form));
    }

private:
    GameForms m_forms;
};

QTEST_GUILESS_MAIN(TestGameForms)
#include "tst_gameforms.moc"
