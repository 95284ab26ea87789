// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgnick.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGcgNick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleTokensAndUnique_data();
    void singleTokensAndUnique();
};

void TestGcgNick::singleTokensAndUnique_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("nicks");
    QTest::newRow("plain") << QStringList{u"Anna"_s, u"Jörg"_s}
                           << QStringList{u"Anna"_s, u"Jörg"_s};
    // Blanks and colons become underscores, so each nick is a single token without a colon.
    QTest::newRow("blanks and colons")
        << QStringList{u"Anna Maria"_s, u"Dr:Who"_s} << QStringList{u"Anna_Maria"_s, u"Dr_Who"_s};
    // Names that come out alike get _2, _3 and so on in the order they appear, and the first keeps
    // the plain form.
    QTest::newRow("alike") << QStringList{u"Anna Maria"_s, u"Anna_Maria"_s, u"Anna:Maria"_s}
                           << QStringList{u"Anna_Maria"_s, u"Anna_Maria_2"_s, u"Anna_Maria_3"_s};
    // The third name, alike to the second, skips A_2 because the first name already holds it.
    QTest::newRow("alike after a suffix")
        << QStringList{u"A_2"_s, u"A"_s, u"A"_s} << QStringList{u"A_2"_s, u"A"_s, u"A_3"_s};
}

void TestGcgNick::singleTokensAndUnique()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, nicks);
    QCOMPARE(gcg::nicknames(names), nicks);
}

QTEST_GUILESS_MAIN(TestGcgNick)
#include "tst_gcgnick.moc"
