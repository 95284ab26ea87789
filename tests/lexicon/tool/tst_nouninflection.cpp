// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/tool/nouninflection.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the case forms that caseForms builds for a noun from its singular, its gender string and
// its plural list.
class TestNounInflection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formsTheCases_data()
    {
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("genders");
        QTest::addColumn<QStringList>("plurals");
        QTest::addColumn<QStringList>("expected");

        // A neuter noun with a plural in -er gets a genitive in -s (Spielbretts) and a dative
        // plural in -n (Spielbrettern).
        QTest::newRow("neuter, plural in -er")
            << u"Spielbrett"_s << u"n"_s << QStringList{u"Spielbretter"_s}
            << QStringList{
                   u"Spielbrett"_s, u"Spielbretter"_s, u"Spielbrettern"_s, u"Spielbretts"_s};
        // The feminine takes no genitive ending. Its plural already ends in n, so there is no
        // extra dative form.
        QTest::newRow("feminine: no genitive ending")
            << u"Zimmertür"_s << u"f"_s << QStringList{u"Zimmertüren"_s}
            << QStringList{u"Zimmertür"_s, u"Zimmertüren"_s};
        QTest::newRow("plural in -e takes -n in the dative")
            << u"Aalspieß"_s << u"m"_s << QStringList{u"Aalspieße"_s}
            << QStringList{u"Aalspieß"_s, u"Aalspieße"_s, u"Aalspießen"_s};
        // Weak masculines yield only the singular and the plural; no genitive in -s is made.
        QTest::newRow("weak masculine in -e")
            << u"Stammkunde"_s << u"m"_s << QStringList{u"Stammkunden"_s}
            << QStringList{u"Stammkunde"_s, u"Stammkunden"_s};
        QTest::newRow("weak masculine in -ent")
            << u"Gaststudent"_s << u"m"_s << QStringList{u"Gaststudenten"_s}
            << QStringList{u"Gaststudent"_s, u"Gaststudenten"_s};
        // A plural in -s gets no dative -n, so there are only two forms.
        QTest::newRow("plural in -s: no dative ending")
            << u"Vorabdruck"_s << u"m"_s << QStringList{u"Vorabdrucks"_s}
            << QStringList{u"Vorabdruck"_s, u"Vorabdrucks"_s};
        // No genitive is produced after the final ss, while the plural in -e still gets its dative
        // -n (Kompassen).
        QTest::newRow("uncertain genitive after a sibilant is left out")
            << u"Kompass"_s << u"m"_s << QStringList{u"Kompasse"_s}
            << QStringList{u"Kompass"_s, u"Kompasse"_s, u"Kompassen"_s};
        QTest::newRow("no plural given: the singular alone")
            << u"Aalfang"_s << u"m"_s << QStringList{} << QStringList{u"Aalfang"_s};
        // The gender field may list several genders separated by a comma.
        QTest::newRow("two genders") << u"Tacho"_s << u"m,n"_s << QStringList{u"Tachos"_s}
                                     << QStringList{u"Tacho"_s, u"Tachos"_s};
    }

    void formsTheCases()
    {
        QFETCH(QString, singular);
        QFETCH(QString, genders);
        QFETCH(QStringList, plurals);
        QFETCH(QStringList, expected);
        QStringList forms = caseForms(singular, {genders, plurals});
        // Sorting both lists makes the comparison independent of the order in which caseForms
        // returns its forms.
        forms.sort();
        expected.sort();
        QCOMPARE(forms, expected);
    }
};

QTEST_GUILESS_MAIN(TestNounInflection)
#include "tst_nouninflection.moc"
