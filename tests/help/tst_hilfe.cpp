// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/hilfe.h"
#include "help/hilfetext.h"
#include "support/fakeplatform.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the help text, the list that Form_Load fills from it, the document built for printing,
// and the print button, which is driven through a fake platform.
class TestHilfe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void textHas173LinesOf39Blank();
    void loadingTwiceBuildsTheTextOnce();
    void printedDocument();
    void druckenPrintsTheDocument_data();
    void druckenPrintsTheDocument();
};

void TestHilfe::text_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 1 << u"Wichtig:"_s;
    // Blank lines are a single space, never an empty string; textHas173LinesOf39Blank relies on
    // this.
    QTest::newRow("blank line 2") << 2 << u" "_s;
    // The expected string ends in a space, so a line's trailing blank must survive and is not
    // trimmed.
    QTest::newRow("trailing blank 3")
        << 3 << u"In dem Ordner, in welchem dieser Murmex-Calculator abgelegt wird, "_s;
    QTest::newRow("quoted folder 4")
        << 4 << u"legt das Programm selbst einen Unterordner \"Spiele\" an."_s;
    QTest::newRow("parentheses in quotes 11")
        << 11 << u"laufend in \"(wiederherstellung).txt\" im Ordner \"Spiele\" gesichert."_s;
    QTest::newRow("three quoted names 20")
        << 20 << u"\"Säckchen zeigen\" \"Ende\" \"Neues Spiel\""_s;
    QTest::newRow("menu and item 33")
        << 33 << u"man dies innerhalb des Menüs unter \"Bearbeiten\" mit \"Buchstabe vom"_s;
    QTest::newRow("closing quote 34")
        << 34 << u"Brett wieder lösen\" wieder rückgängig machen: den Punkt abhaken,"_s;
    // Here the blank sits at the start of the line and has to be kept as well.
    QTest::newRow("leading blank 51")
        << 51 << u" dem Spielbrett gelegten Buchstaben fixiert werden sollen"_s;
    QTest::newRow("trailing blank 53")
        << 53 << u"Da der Wunsch geäußert wurde, das Programm soll ohne nachfragen "_s;
    QTest::newRow("trailing blank 54")
        << 54 << u"fixieren, kann man dies durch das Einstellen in den Optionen "_s;
    QTest::newRow("menu path 55") << 55 << u"(Spiel>Optionen) so einstellen."_s;
    QTest::newRow("two shortcuts 83")
        << 83 << u"\"Wiederholen\" (Strg+Y oder Strg+Umschalt+Z) macht ihn wieder."_s;
    QTest::newRow("wildcards 108")
        << 108 << u"\"Muster\" ein Muster (? ein Buchstabe, * beliebig viele, z.B. *AUS?)."_s;
    // The ellipsis is the single character "…", not three dots, so the comparison is exact on that
    // character.
    QTest::newRow("ellipsis 114")
        << 114 << u"Unter \"Spiel\" > \"Spieler…\" trägt man bis zu vier Spieler ein und wer"_s;
    QTest::newRow("last text line 169") << 169 << u"\"murmex --help\" zeigt alles Weitere."_s;
    QTest::newRow("blank line 173") << 173 << u" "_s;
}

void TestHilfe::text()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    // The rows count lines from 1, hence line - 1. value() returns an empty QString past the end,
    // so a short text fails the compare instead of crashing.
    QCOMPARE(hilfetext::lines().value(line - 1), text);
}

void TestHilfe::textHas173LinesOf39Blank()
{
    const QStringList lines = hilfetext::lines();
    QCOMPARE(lines.size(), 173);
    // Exactly 39 of the 173 lines equal one space. The next check makes sure no line is empty
    // instead.
    QCOMPARE(lines.count(u" "_s), 39);
    QVERIFY(!lines.contains(QString()));
}

void TestHilfe::loadingTwiceBuildsTheTextOnce()
{
    Hilfe hilfe;
    // Calling Form_Load a second time must not append the text again: the list still equals one
    // copy of the lines.
    hilfe.Form_Load();
    hilfe.Form_Load();
    QCOMPARE(hilfe.List1.lines(), hilfetext::lines());
}

// Three empty lines, the bold 12-point title, an empty line, then every line indented by 16
// blanks in regular 10 point.
void TestHilfe::printedDocument()
{
    Hilfe hilfe;
    hilfe.Form_Load();
    const QList<Printer::Line> document = hilfe.printedDocument();
    // 3 empty lines, then the title and one empty line, then the 173 help lines: 178 lines in all.
    QCOMPARE(document.size(), 3 + 2 + 173);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(document.at(i).text, QString());
    // The leading blanks of the title are part of its text and are compared exactly.
    QCOMPARE(document.at(3).text, u"                        Zettwigs Murmex-Calculator:"_s);
    QVERIFY(document.at(3).bold);
    QCOMPARE(document.at(3).pointSize, 12);
    QCOMPARE(document.at(4).text, QString());
    for (int i = 0; i < 173; ++i) {
        const Printer::Line& line = document.at(5 + i);
        // Help line i lands at index 5 + i, with 16 blanks in front of the unchanged text.
        QCOMPARE(line.text, QString(16, u' ') + hilfetext::lines().at(i));
        QVERIFY(!line.bold);
        QCOMPARE(line.pointSize, 10);
    }
}

void TestHilfe::druckenPrintsTheDocument_data()
{
    QTest::addColumn<QString>("pdfPath");
    QTest::addColumn<int>("messages");
    // With an empty fallback path the print goes to a printer and no message may appear. With a
    // path, exactly one message follows.
    QTest::newRow("printer: not a word") << QString() << 0;
    QTest::newRow("no printer: says where the PDF is") << u"/spiele/hilfe.pdf"_s << 1;
}

// No question before printing; only a PDF in place of the printer is reported.
void TestHilfe::druckenPrintsTheDocument()
{
    QFETCH(QString, pdfPath);
    QFETCH(int, messages);
    FakePlatform fake;
    fake.setPrinterFallback(pdfPath);
    Hilfe hilfe;
    hilfe.Form_Load();
    // The printer and message sink come from the fake platform, so what was printed, asked and
    // shown can be inspected afterwards.
    hilfe.Command2_Click(fake.platform().printer, fake.platform().messages);
    QCOMPARE(fake.printedDocuments().size(), 1);
    // Only the number of printed lines is compared with printedDocument(); the line contents are
    // checked in printedDocument above.
    QCOMPARE(fake.printedDocuments().at(0).size(), hilfe.printedDocument().size());
    QVERIFY(fake.questions().isEmpty());
    QCOMPARE(fake.messages().size(), messages);
    if (messages)
        QVERIFY(fake.messages().at(0).text.contains(pdfPath));
}

QTEST_GUILESS_MAIN(TestHilfe)
#include "tst_hilfe.moc"
