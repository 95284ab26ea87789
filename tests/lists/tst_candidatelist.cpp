// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/candidatelist.h"
#include "model/murmex.h"
#include "scoring/rechnen.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/resultsfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCandidateList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesTheMove_data();
    void takesTheMove();
    void sameMoveListedOnce();
    void nothingForAMoveWorthNothing_data();
    void nothingForAMoveWorthNothing();
    void blankSpelledThroughTheDialog_data();
    void blankSpelledThroughTheDialog();
    void deleting_data();
    void deleting();
    void deletingWithoutSelection();
    void deletingAll();
    void pressOpensTheMenus();
};

// Squares are numbered 1 to 225, fifteen to a row, with each entry written as number then letter.
// Square q lies in row letter (q-1)/15 from A and column (q-1)%15+1. For example 113 is H8, 114 is
// H9 (across) and 128 is I8 (down). 211 is O1 and 14 is A14.
void TestCandidateList::takesTheMove_data()
{
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("laid");
    QTest::addColumn<QString>("line");
    QTest::newRow("across") << u"113E"_s << u"114A 115U"_s << u"  3 EAU H8 - H10"_s;
    QTest::newRow("down") << u"113H"_s << u"128A 143U 158S"_s << u"  5 HAUS H8 - K8"_s;
    // A single laid tile has no direction of its own. It takes the direction of the fixed word it
    // extends, across here and down in the next row.
    QTest::newRow("single tile extends a word across")
        << u"113H 114A 115U"_s << u"116S"_s << u"  5 HAUS H8 - H11"_s;
    QTest::newRow("single tile extends a word down")
        << u"113H 128A 143U"_s << u"158S"_s << u"  5 HAUS H8 - K8"_s;
    QTest::newRow("corner squares") << u"113E 211X"_s << u"212A 213B"_s << u" 12 XAB O1 - O3"_s;
    QTest::newRow("end of row A") << u"113E 14X"_s << u"15A"_s << u" 27 XA A14 - A15"_s;
}

// Scored by the real scoring; the widths of the score field are the result line's own test.
void TestCandidateList::takesTheMove()
{
    QFETCH(QString, fixed);
    QFETCH(QString, laid);
    QFETCH(QString, line);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::place(m, fixed, fixture::fix);
    fixture::place(m, laid, fixture::lay);
    // The real scoring fills in the move before Command6_Click takes it over into the result
    // lists.
    rechnen(m);

    Command6_Click(m, fake.platform());

    // The move goes into both the stored list and the visible sorted list. With a single line, no
    // separator appears.
    QCOMPARE(m.Ergebnisliste.lines(), QStringList{line});
    QCOMPARE(m.ergebnis_sortiert.lines(), QStringList{line});
    // gelegt holds one entry per laid tile, that is, one more than the spaces in "laid".
    QCOMPARE(m.gelegt.count(), laid.count(u' ') + 1);
}

void TestCandidateList::sameMoveListedOnce()
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113E"_s, fixture::fix);
    fixture::place(m, u"114A"_s, fixture::lay);
    rechnen(m);
    Command6_Click(m, fake.platform());
    // The visible list is cleared and rebuilt by the second click. It gets the move only once, and
    // Ergebnisliste does not gain a duplicate.
    m.ergebnis_sortiert.clear();
    Command6_Click(m, fake.platform());
    QCOMPARE(m.Ergebnisliste.lines(), QStringList{u"  2 EA H8 - H9"_s});
    QCOMPARE(m.ergebnis_sortiert.count(), 1);
}

void TestCandidateList::nothingForAMoveWorthNothing_data()
{
    QTest::addColumn<QString>("laid");
    // Neither move scores: on an empty board, the first move has to cover square 113 and lay more
    // than one tile.
    QTest::newRow("centre not covered") << u"110A 111B"_s;
    QTest::newRow("single tile alone on the first move") << u"113A"_s;
}

void TestCandidateList::nothingForAMoveWorthNothing()
{
    QFETCH(QString, laid);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::place(m, laid, fixture::lay);
    rechnen(m);
    QCOMPARE(m.punkte.text(), u"0"_s);
    // The line already in the visible list shows that a move worth 0 leaves that list untouched
    // instead of rebuilding it.
    m.ergebnis_sortiert.addItem(u"untouched"_s);
    Command6_Click(m, fake.platform());
    QVERIFY(m.Ergebnisliste.isEmpty());
    QCOMPARE(m.ergebnis_sortiert.lines(), QStringList{u"untouched"_s});
}

void TestCandidateList::blankSpelledThroughTheDialog_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("line");
    // Each entry of "typed" answers one showing of the blank dialog, in order. A capital is taken
    // in lower case, and an empty answer keeps "_" in the line.
    QTest::newRow("letter e") << QStringList{u"e"_s} << u"  3 HeU H8 - H10"_s;
    QTest::newRow("capital taken in lower case") << QStringList{u"E"_s} << u"  3 HeU H8 - H10"_s;
    QTest::newRow("empty box keeps the blank") << QStringList{u""_s} << u"  3 H_U H8 - H10"_s;
    // "ab" and "5" are not accepted, so the dialog is shown again until "ö". That is why the shown
    // count below equals the number of answers.
    QTest::newRow("asked again after two letters, a digit")
        << QStringList{u"ab"_s, u"5"_s, u"ö"_s} << u"  3 HöU H8 - H10"_s;
}

// The open blank on square 114 is asked for while the word is spelled.
void TestCandidateList::blankSpelledThroughTheDialog()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, line);
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    fixture::place(m, u"113H"_s, fixture::fix);
    fixture::place(m, u"114_ 115U"_s, fixture::lay);
    rechnen(m);
    // The score is 3 whatever the blank becomes, since it is fixed before the dialog is answered.
    QCOMPARE(m.punkte.text(), u"3"_s);
    for (const QString& text : typed)
        fake.typeInBlankDialog(text);
    Command6_Click(m, fake.platform());
    QCOMPARE(m.Ergebnisliste.lines(), QStringList{line});
    QCOMPARE(fake.blankDialogShown(), typed.size());
}

void TestCandidateList::deleting_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("top5");
    // The visible list shows results best first, with a separator after the fifth: 60, 50, 40, 30,
    // 20, separator, 10. Index 1 is the 50 line, which is index 4 of "six", and index 5 is the
    // separator.
    const QStringList six{u" 10 A H8 - H9"_s, u" 20 B H8 - H9"_s, u" 30 C H8 - H9"_s,
        u" 40 D H8 - H9"_s, u" 50 E H8 - H9"_s, u" 60 F H8 - H9"_s};
    QStringList withoutFifty = six;
    withoutFifty.removeAt(4);
    // Top 5 after removing 50 is 60+40+30+20+10 = 160. When nothing is removed it stays
    // 60+50+40+30+20 = 200.
    QTest::newRow("yes removes the line") << six << 1 << true << withoutFifty << u"160"_s;
    QTest::newRow("no keeps it, the Top sums come back") << six << 1 << false << six << u"200"_s;
    QTest::newRow("a separator removes nothing") << six << 5 << true << six << u"200"_s;
    // Removing the only line empties both lists, and the Top 5 field becomes empty text.
    QTest::newRow("the last line")
        << QStringList{u" 10 A H8 - H9"_s} << 0 << true << QStringList{} << u""_s;
}

void TestCandidateList::deleting()
{
    QFETCH(QStringList, results);
    QFETCH(int, selected);
    QFETCH(bool, yes);
    QFETCH(QStringList, remaining);
    QFETCH(QString, top5);
    Murmex m;
    FakePlatform fake;
    fixture::fillResults(m, results);
    const QString line = m.ergebnis_sortiert.line(selected);
    ergebnis_sortiert_MouseDown(m, selected, MouseButton::Left);
    fake.answerNext(yes);

    // The answer queued with answerNext is given to the one question this command asks.
    mnu_loeschen_Click(m, fake.platform());

    QCOMPARE(fake.questions().size(), 1);
    QCOMPARE(fake.questions().front().title, u"A c h t u n g !!!"_s);
    QCOMPARE(fake.questions().front().text, u"Soll \""_s + line + u"\" gelöscht werden?"_s);
    QCOMPARE(fake.questions().front().icon, MessageBoxes::Icon::Critical);
    QCOMPARE(m.Ergebnisliste.lines(), remaining);
    // The visible list holds the remaining lines plus one separator once there are at least five.
    QCOMPARE(m.ergebnis_sortiert.count(), remaining.size() + (remaining.size() >= 5 ? 1 : 0));
    QCOMPARE(m.Top_5.text(), top5);
}

// No line selected, or a selection past the end: nothing is asked and nothing goes.
void TestCandidateList::deletingWithoutSelection()
{
    Murmex m;
    FakePlatform fake;
    fixture::fillResults(m, {u" 10 A H8 - H9"_s});
    // -1 means no line is selected, and 1 lies past the end of a one-line list. Neither asks a
    // question or removes the line.
    for (int selected : {-1, 1}) {
        ergebnis_sortiert_MouseDown(m, selected, MouseButton::Left);
        mnu_loeschen_Click(m, fake.platform());
    }
    QVERIFY(fake.questions().isEmpty());
    QCOMPARE(m.Ergebnisliste.count(), 1);
}

void TestCandidateList::deletingAll()
{
    Murmex m;
    fixture::fillResults(m,
        {u" 10 A H8 - H9"_s, u" 20 B H8 - H9"_s, u" 30 C H8 - H9"_s, u" 40 D H8 - H9"_s,
            u" 50 E H8 - H9"_s});
    m.punkte.setText(u"7"_s);
    // 10+20+30+40+50 gives 150 for the five lines.
    QCOMPARE(m.Top_5.text(), u"150"_s);
    mnu_alles_öschen_Click(m);
    QVERIFY(m.Ergebnisliste.isEmpty());
    QVERIFY(m.ergebnis_sortiert.isEmpty());
    QVERIFY(m.Top_5.text().isEmpty());
    // Deleting all lists leaves the current points alone.
    QCOMPARE(m.punkte.text(), u"7"_s);
}

void TestCandidateList::pressOpensTheMenus()
{
    Murmex m;
    // A left press on a line opens the word menu, and a right press opens the list menu. Every
    // press records the index in selectedEntry, even one that opens no menu.
    QCOMPARE(ergebnis_sortiert_MouseDown(m, 3, MouseButton::Left), ResultListMenu::Word);
    QCOMPARE(m.selectedEntry, 3);
    QCOMPARE(ergebnis_sortiert_MouseDown(m, -1, MouseButton::Right), ResultListMenu::List);
    QCOMPARE(m.selectedEntry, -1);
    QCOMPARE(ergebnis_sortiert_MouseDown(m, 2, MouseButton::Other), ResultListMenu::None);
    QCOMPARE(m.selectedEntry, 2);
}

QTEST_GUILESS_MAIN(TestCandidateList)
#include "tst_candidatelist.moc"
