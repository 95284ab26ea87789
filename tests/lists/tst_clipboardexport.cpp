// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/candidatelist.h"
#include "lists/clipboardexport.h"
#include "model/murmex.h"
#include "scoring/resultline.h"
#include "support/fakeplatform.h"
#include "support/resultsfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestClipboardExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lists_data();
    void lists();
    void oneLine_data();
    void oneLine();
};

namespace {

using Export = void (*)(const Murmex&, Clipboard&);

// Results scored n, n-1, ..., 1, shown best first with their separators.
void fill(Murmex& m, int results, bool maximumTen = false)
{
    // Selecting entry 0 of Option1 is how these tests set up the at-most-ten-words case.
    if (maximumTen)
        m.Option1.select(0);
    fixture::fillResults(m, results);
}

// Each listed line of ergebnis_sortiert followed by a line break, after one.
QString expected(const Murmex& m, int lines)
{
    // Every expected export starts with a line break, then has each line followed by its own.
    QString text = u"\r\n"_s;
    for (int i = 0; i < lines; ++i)
        text += m.ergebnis_sortiert.line(i) + u"\r\n"_s;
    return text;
}

} // namespace

void TestClipboardExport::lists_data()
{
    QTest::addColumn<Export>("command");
    QTest::addColumn<int>("results");
    QTest::addColumn<bool>("maximumTen");
    QTest::addColumn<int>("lines");
    // lines: how many lines of the list the text holds, -1 for the lone line break.
    QTest::newRow("top 5 of four") << Export(mnu_top5_Click) << 4 << false << -1;
    QTest::newRow("top 5 of five: no separator") << Export(mnu_top5_Click) << 5 << false << 5;
    // The first ten results and the separator after the fifth make eleven lines. The top 20 takes
    // 20 results and two separators, 22 lines. All twelve results with their two separators make
    // 14.
    QTest::newRow("top 10 of a long list: with the separator")
        << Export(mnu_top10_Click) << 30 << false << 11;
    QTest::newRow("top 10 of exactly ten lines ends with two line breaks")
        << Export(mnu_top10_Click) << 9 << false << 11;
    QTest::newRow("top 10 of nine lines") << Export(mnu_top10_Click) << 8 << false << -1;
    QTest::newRow("top 20 of a long list") << Export(mnu_top20_Click) << 30 << false << 22;
    QTest::newRow("top 20 of exactly 21 lines") << Export(mnu_top20_Click) << 19 << false << 22;
    QTest::newRow("top 20 never with at most 10 words")
        << Export(mnu_top20_Click) << 30 << true << -1;
    // An empty list still writes the leading line break.
    QTest::newRow("all of an empty list") << Export(mnu_alle_Click) << 0 << false << 0;
    QTest::newRow("all lines with the separators") << Export(mnu_alle_Click) << 12 << false << 14;
}

void TestClipboardExport::lists()
{
    QFETCH(Export, command);
    QFETCH(int, results);
    QFETCH(bool, maximumTen);
    QFETCH(int, lines);
    Murmex m;
    FakePlatform fake;
    fill(m, results, maximumTen);
    // The earlier text must be overwritten even when only a lone line break is exported.
    fake.setClipboardText(u"earlier"_s);

    command(m, fake.platform().clipboard);

    const QString text = fake.clipboardText();
    QCOMPARE(text, lines < 0 ? u"\r\n"_s : expected(m, lines));
    // Pasted here, a lone carriage return or line feed would join or split lines.
    QCOMPARE(text.count(u"\r\n"_s), text.count(u'\r'));
    QCOMPARE(text.count(u'\r'), text.count(u'\n'));
    // Exactly one clipboard write per command, whatever the length of the list.
    QCOMPARE(fake.clipboardWrites(), 1);
    if (lines == 11)
        QCOMPARE(text.split(u"\r\n"_s).at(6), resultline::kSeparator);
}

void TestClipboardExport::oneLine_data()
{
    QTest::addColumn<int>("results");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("the line alone, without returns") << 3 << 0 << u"  3 WORT H8 - H11"_s;
    // Six results give a separator at index 5, and it is copied like any other line.
    QTest::newRow("a separator") << 6 << 5 << u"    ---------------"_s;
    // An invalid selection leaves the clipboard as it was.
    QTest::newRow("no line selected") << 3 << -1 << u"earlier"_s;
    QTest::newRow("selection past the end") << 3 << 3 << u"earlier"_s;
    QTest::newRow("empty list") << 0 << 0 << u"earlier"_s;
}

void TestClipboardExport::oneLine()
{
    QFETCH(int, results);
    QFETCH(int, selected);
    QFETCH(QString, clipboard);
    Murmex m;
    FakePlatform fake;
    fill(m, results);
    fake.setClipboardText(u"earlier"_s);
    ergebnis_sortiert_MouseDown(m, selected, MouseButton::Left);
    mnu_wort_Click(m, fake.platform().clipboard);
    QCOMPARE(fake.clipboardText(), clipboard);
}

QTEST_GUILESS_MAIN(TestClipboardExport)
#include "tst_clipboardexport.moc"
