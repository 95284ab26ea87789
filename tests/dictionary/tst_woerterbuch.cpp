// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"
#include "model/murmex.h"
#include "platform/filereplace.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

// Drives the "Mein Wörterbuch" window without a display: loading the file, collecting words from
// the result list, filtering the left list, saving, adding and removing.
class TestWoerterbuch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void loading_data();
    void loading();
    void collecting_data();
    void collecting();
    void collectingWithNurSelected();
    void filtering_data();
    void filtering();
    void savingWritesTheWholeListAndHides();
    void unsavableListStaysInTheWindow();
    void twoCopiesKeepEachOthersWords();
    void fullDiskKeepsTheOldFile();
    void endeWritesNothing();
    void openingLoadsOnce();
    void gameLoadingPanelLetsCollectAgain_data();
    void gameLoadingPanelLetsCollectAgain();
    void addingTakesTheLexiconsForm_data();
    void addingTakesTheLexiconsForm();
    void removedWordStaysAwayWhenSaved();

private:
    void writeFile(const QByteArray& bytes) const;
    QByteArray fileBytes() const;

    // Held by pointer so that init can replace them: each test function gets a new temporary data
    // directory and a new Murmex pointed at it.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<Murmex> m_main;
};

// Runs before every test function, so no test sees another's file or result list.
void TestWoerterbuch::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_main = std::make_unique<Murmex>();
    m_main->dataDirectory = m_data->path();
}

// Writes the bytes unchanged, so tests can give Windows-1252 and CR LF exactly as the file holds
// them.
void TestWoerterbuch::writeFile(const QByteArray& bytes) const
{
    QFile file(m_data->filePath(u"mein_wörterbuch.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray TestWoerterbuch::fileBytes() const
{
    QFile file(m_data->filePath(u"mein_wörterbuch.txt"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestWoerterbuch::loading_data()
{
    // An empty optional means no file is written at all, which must load like an empty file and
    // show no message.
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("missing file, no message") << std::optional<QByteArray>() << QStringList{};
    QTest::newRow("empty file") << std::optional<QByteArray>("") << QStringList{};
    // Words are sorted on loading, not kept in file order.
    QTest::newRow("sorted in") << std::optional<QByteArray>("TAL\r\nHAUS\r\nQUIZ\r\n")
                               << QStringList{u"HAUS"_s, u"QUIZ"_s, u"TAL"_s};
    QTest::newRow("a comma splits a line")
        << std::optional<QByteArray>("ABC,DEF\r\n") << QStringList{u"ABC"_s, u"DEF"_s};
    QTest::newRow("leading blanks and quotes dropped")
        << std::optional<QByteArray>("  OHR\r\n\"QUA\"\r\n") << QStringList{u"OHR"_s, u"QUA"_s};
    // The file is read as Windows-1252; ÄRGER comes after BÜBEN, so Ä sorts after the plain
    // letters.
    QTest::newRow("Windows-1252 umlauts") << std::optional<QByteArray>(
        "\xC4RGER\r\nB\xDC\x42\x45N\r\n") << QStringList{u"BÜBEN"_s, u"ÄRGER"_s};
    QTest::newRow("empty line at the end dropped")
        << std::optional<QByteArray>("ZUG\r\n\r\n") << QStringList{u"ZUG"_s};
}

// Loading fills the whole list and, with "alle Wörter" selected, the left list alike.
void TestWoerterbuch::loading()
{
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(QStringList, words);
    if (file)
        writeFile(*file);
    Woerterbuch w(*m_main);
    // Cleared first so the check below proves that Form_Load itself enables collecting.
    w.command1Enabled = false;
    w.Form_Load();
    QCOMPARE(w.List2.lines(), words);
    QCOMPARE(w.List1.lines(), words);
    QVERIFY(w.command1Enabled);
    QVERIFY(!w.command2Enabled);
    // Form_Load puts 4 into the letter-count box while "alle Wörter" keeps showing every word.
    QCOMPARE(w.Text1.text(), u"4"_s);
}

void TestWoerterbuch::collecting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("words");
    // A result line holds a score, the word and its start and end squares; the lower-case u of a
    // blank is upper-cased, so both lines give HAUS once.
    QTest::newRow("HAUS and HAuS once")
        << QByteArray() << QStringList{u" 24 HAUS H8 - H11"_s, u" 12 HAuS H8 - K8"_s}
        << QStringList{u"HAUS"_s};
    QTest::newRow("15 letters taken whole")
        << QByteArray() << QStringList{u"212 ZWISCHENABLAGEN H1 - H15"_s}
        << QStringList{u"ZWISCHENABLAGEN"_s};
    QTest::newRow("one letter") << QByteArray() << QStringList{u"  2 A H8 - H8"_s}
                                << QStringList{u"A"_s};
    // A four-digit score leaves no leading space before the number, and the word is still found.
    QTest::newRow("a score field of five characters")
        << QByteArray() << QStringList{u"1024 ZWISCHENABLAGEN A1 - A15"_s}
        << QStringList{u"ZWISCHENABLAGEN"_s};
    QTest::newRow("blank's umlaut in capitals")
        << QByteArray() << QStringList{u"  9 BäR H8 - H10"_s} << QStringList{u"BÄR"_s};
    QTest::newRow("merged with the file, each word once")
        << QByteArray("HAUS\r\nQUIZ\r\n")
        << QStringList{u" 10 HAUS H8 - H11"_s, u" 30 OXID H8 - K8"_s}
        << QStringList{u"HAUS"_s, u"OXID"_s, u"QUIZ"_s};
    // No results: collecting only shows the file's words, and the test still expects the buttons
    // to switch.
    QTest::newRow("empty result list")
        << QByteArray("TAL\r\n") << QStringList{} << QStringList{u"TAL"_s};
}

void TestWoerterbuch::collecting()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, results);
    QFETCH(QStringList, words);
    writeFile(file);
    for (const QString& line : results)
        m_main->Ergebnisliste.addItem(line);
    Woerterbuch w(*m_main);
    w.Form_Load();
    // Collecting merges the result words into both lists but writes nothing: the file bytes stay
    // as written.
    w.Command1_Click();
    QCOMPARE(w.List2.lines(), words);
    QCOMPARE(w.List1.lines(), words);
    // After collecting, the test expects collecting to be disabled and saving to be enabled.
    QVERIFY(!w.command1Enabled);
    QVERIFY(w.command2Enabled);
    QCOMPARE(fileBytes(), file);
}

// With "nur" selected the left list stays empty, but saving still writes every word.
void TestWoerterbuch::collectingWithNurSelected()
{
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    m_main->Ergebnisliste.addItem(u" 18 QUA H8 - J8"_s);
    Woerterbuch w(*m_main);
    w.Form_Load();
    // Typing 3 selects "nur" (option 1); the left list was empty before collecting and stays empty
    // after.
    w.Text1.setText(u"3"_s);
    QVERIFY(w.Option1.isSelected(1));
    QCOMPARE(w.List1.lines(), QStringList());
    w.Command1_Click();
    QCOMPARE(w.List1.lines(), QStringList());
    FakePlatform fake;
    w.Command2_Click(fake.platform().messages);
    // No file existed; saving writes the collected words in sorted order with CR LF.
    QCOMPARE(fileBytes(), QByteArray("HAUS\r\nQUA\r\n"));
}

namespace {

// One thing the player does in the filter frame.
struct Step
{
    // Letters types into the letter-count box Text1, FirstLetter into the first-letter box Text2,
    // Click selects an option of Option1.
    enum class Kind { Letters, FirstLetter, Click };
    Kind kind;
    QString text;
    // Read only for Click: 0 is "alle Wörter", 1 is "nur".
    int option = 0;
};

Step letters(const QString& text)
{
    return {Step::Kind::Letters, text};
}

Step firstLetter(const QString& text)
{
    return {Step::Kind::FirstLetter, text};
}

Step click(int option)
{
    return {Step::Kind::Click, {}, option};
}

} // namespace

// The file words are STURM, QUA, TAL, QUIZ, QUARK and QUIZFRAGE (5, 3, 3, 4, 5 and 9 letters);
// selected is the option expected at the end.
void TestWoerterbuch::filtering_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("selected");
    using Steps = QList<Step>;
    // Typing a count selects "nur" by itself and keeps only the words of that length: QUARK and
    // STURM.
    QTest::newRow("5 selects nur, five-letter words")
        << Steps{letters(u"5"_s)} << QStringList{u"QUARK"_s, u"STURM"_s} << 1;
    // Counts of 1 and 16 show nothing and leave "alle Wörter" selected.
    QTest::newRow("1 shows nothing") << Steps{letters(u"1"_s)} << QStringList{} << 0;
    QTest::newRow("16 shows nothing") << Steps{letters(u"16"_s)} << QStringList{} << 0;
    // Once the count box is emptied, choosing "alle Wörter" does not fill the left list again.
    QTest::newRow("emptied box, then alle Wörter still nothing")
        << Steps{letters({}), click(0)} << QStringList{} << 0;
    QTest::newRow("a number again after the empty box")
        << Steps{letters({}), click(0), letters(u"3"_s)} << QStringList{u"QUA"_s, u"TAL"_s} << 1;
    // The first letter is upper-cased and switches back to "alle Wörter", so the 5 no longer
    // counts: all four Q words are shown.
    QTest::newRow("q turns to Q, alle Wörter, all Q words")
        << Steps{letters(u"5"_s), firstLetter(u"q"_s)}
        << QStringList{u"QUA"_s, u"QUARK"_s, u"QUIZ"_s, u"QUIZFRAGE"_s} << 0;
    QTest::newRow("a second letter shows nothing")
        << Steps{letters(u"5"_s), firstLetter(u"q"_s), firstLetter(u"QU"_s)} << QStringList{} << 0;
    QTest::newRow("nur with the first letter")
        << Steps{firstLetter(u"q"_s), click(1)} << QStringList{u"QUIZ"_s} << 1;
    // A blank first letter limits nothing, so the count 3 shows QUA and TAL.
    QTest::newRow("a blank as first letter means any")
        << Steps{firstLetter(u" "_s), letters(u"3"_s)} << QStringList{u"QUA"_s, u"TAL"_s} << 1;
    QTest::newRow("alle Wörter after nur")
        << Steps{letters(u"5"_s), click(0)}
        << QStringList{u"QUA"_s, u"QUARK"_s, u"QUIZ"_s, u"QUIZFRAGE"_s, u"STURM"_s, u"TAL"_s} << 0;
}

void TestWoerterbuch::filtering()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, shown);
    QFETCH(int, selected);
    writeFile("STURM\r\nQUA\r\nTAL\r\nQUIZ\r\nQUARK\r\nQUIZFRAGE\r\n");
    Woerterbuch w(*m_main);
    w.Form_Load();
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Letters:
            w.Text1.setText(step.text);
            break;
        case Step::Kind::FirstLetter:
            w.Text2.setText(step.text);
            break;
        case Step::Kind::Click:
            w.Option1.select(step.option);
            break;
        }
    }
    QCOMPARE(w.List1.lines(), shown);
    QVERIFY(w.Option1.isSelected(selected));
    // The third option is never selected, the first-letter box always ends in capitals, and
    // filtering never changes the full list of six.
    QVERIFY(!w.Option1.isSelected(2));
    QCOMPARE(w.Text2.text(), w.Text2.text().toUpper());
    QCOMPARE(w.List2.count(), 6);
}

// Windows-1252 with CR LF, in list order, under its German name in the data directory.
void TestWoerterbuch::savingWritesTheWholeListAndHides()
{
    // The file holds TAL; collecting adds ÄRGER and HAUS, and saving writes the merged list with Ä
    // last, as it sorts.
    writeFile("TAL\r\n");
    m_main->Ergebnisliste.addItem(u" 14 ÄRGER H8 - H12"_s);
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    Woerterbuch w(*m_main);
    w.Form_Load();
    w.visible = true;
    w.Command1_Click();
    FakePlatform fake;
    w.Command2_Click(fake.platform().messages);
    QCOMPARE(fileBytes(), QByteArray("HAUS\r\nTAL\r\n\xC4RGER\r\n"));
    // Only the final file is left in the directory, with no temporary file beside it.
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files), QStringList{u"mein_wörterbuch.txt"_s});
    QVERIFY(!w.command2Enabled);
    QVERIFY(!w.visible);
    QVERIFY(fake.messages().isEmpty());

    // A new window on the same data directory loads back exactly the saved list.
    Woerterbuch reloaded(*m_main);
    reloaded.Form_Load();
    QCOMPARE(reloaded.List2.lines(), w.List2.lines());
}

// A data directory that cannot take the file: the player is told, nothing is lost.
void TestWoerterbuch::unsavableListStaysInTheWindow()
{
    // A subdirectory that does not exist, so the file cannot be written there.
    m_main->dataDirectory = m_data->filePath(u"fehlt"_s);
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    Woerterbuch w(*m_main);
    w.Form_Load();
    w.visible = true;
    w.Command1_Click();
    FakePlatform fake;
    w.Command2_Click(fake.platform().messages);
    // Exactly one critical message naming the file; the words, the enabled save button and the
    // open window are all kept.
    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().at(0).icon, MessageBoxes::Icon::Critical);
    QVERIFY(fake.messages().at(0).text.contains(u"mein_wörterbuch.txt"_s));
    QCOMPARE(w.List2.lines(), QStringList{u"HAUS"_s});
    QVERIFY(w.command2Enabled);
    QVERIFY(w.visible);
}

// Two copies of the program on one data directory, each saving the words it collected.
void TestWoerterbuch::twoCopiesKeepEachOthersWords()
{
    // Both windows load TAL. The first saves HAUS and TAL; the second merges what is now on disk
    // with its QUA, writing HAUS, QUA, TAL and showing all three.
    writeFile("TAL\r\n");
    Murmex other;
    other.dataDirectory = m_main->dataDirectory;
    Woerterbuch first(*m_main);
    Woerterbuch second(other);
    first.Form_Load();
    second.Form_Load();
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    other.Ergebnisliste.addItem(u" 18 QUA H8 - J8"_s);
    FakePlatform fake;
    for (Woerterbuch* copy : {&first, &second}) {
        copy->Command1_Click();
        copy->Command2_Click(fake.platform().messages);
    }
    QCOMPARE(fileBytes(), QByteArray("HAUS\r\nQUA\r\nTAL\r\n"));
    QCOMPARE(second.List2.lines(), (QStringList{u"HAUS"_s, u"QUA"_s, u"TAL"_s}));
    QVERIFY(fake.messages().isEmpty());
}

// A full disk: "mein_wörterbuch.txt" keeps the words written last, the window keeps the new
// ones, and the player is told why.
void TestWoerterbuch::fullDiskKeepsTheOldFile()
{
    writeFile("TAL\r\n");
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    Woerterbuch w(*m_main);
    w.Form_Load();
    w.visible = true;
    w.Command1_Click();
    FakePlatform fake;
    {
        // While fault lives, every write fails with ENOSPC; the block ends it right after the save
        // attempt.
        const writefault::Planted fault([](writefault::Stage stage, const QString&) {
            return stage == writefault::Stage::Write ? ENOSPC : 0;
        });
        w.Command2_Click(fake.platform().messages);
    }
    // The old contents survive, and listing with QDir::Hidden shows no hidden temporary file left
    // behind.
    QCOMPARE(fileBytes(), QByteArray("TAL\r\n"));
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList{u"mein_wörterbuch.txt"_s});
    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().at(0).title, u"Mein Wörterbuch"_s);
    // The message joins the error text for a full disk, the file's path and the note that the
    // words stay, separated by empty lines.
    QCOMPARE(fake.messages().at(0).text,
        u"Das Wörterbuch konnte nicht gespeichert werden: Auf dem Datenträger ist kein Platz "
        "mehr.\n\n"_s
            + w.filePath() + u"\n\nDie Wörter bleiben im Fenster erhalten."_s);
    QCOMPARE(w.List2.lines(), (QStringList{u"HAUS"_s, u"TAL"_s}));
    QVERIFY(w.command2Enabled);
    QVERIFY(w.visible);
}

void TestWoerterbuch::endeWritesNothing()
{
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    Woerterbuch w(*m_main);
    w.Form_Load();
    w.visible = true;
    w.Command1_Click();
    // "Ende" hides the window without saving: the file is never created, and the collected words
    // and the save button stay.
    w.Command4_Click();
    QVERIFY(!w.visible);
    QVERIFY(!QFile::exists(w.filePath()));
    QCOMPARE(w.List2.lines(), QStringList{u"HAUS"_s});
    QVERIFY(w.command2Enabled);
}

// "Mein Wörterbuch" reads the file the first time only; the lists stay as they are after.
void TestWoerterbuch::openingLoadsOnce()
{
    writeFile("TAL\r\n");
    Woerterbuch w(*m_main);
    QVERIFY(!w.loaded);
    // Command11 opens the window and loads the file, because it was not loaded yet.
    w.Command11_Click();
    QVERIFY(w.loaded);
    QVERIFY(w.visible);
    QCOMPARE(w.List2.lines(), QStringList{u"TAL"_s});
    w.Command4_Click();
    // Changing the file does not matter: opening again only shows the window and keeps TAL.
    writeFile("ZUG\r\n");
    w.Command11_Click();
    QVERIFY(w.visible);
    QCOMPARE(w.List2.lines(), QStringList{u"TAL"_s});
}

void TestWoerterbuch::gameLoadingPanelLetsCollectAgain_data()
{
    QTest::addColumn<bool>("openedBefore");
    QTest::newRow("window not loaded yet") << false;
    QTest::newRow("window open, words collected") << true;
}

// Opening the game-loading panel loads the window unseen, or leaves it as it is, and
// enables collecting for the next game's words; the collected words stay.
void TestWoerterbuch::gameLoadingPanelLetsCollectAgain()
{
    QFETCH(bool, openedBefore);
    writeFile("TAL\r\n");
    m_main->Ergebnisliste.addItem(u" 24 HAUS H8 - H11"_s);
    Woerterbuch w(*m_main);
    if (openedBefore) {
        w.Command11_Click();
        w.Command1_Click();
        QVERIFY(!w.command1Enabled);
    }
    const QStringList words
        = openedBefore ? QStringList{u"HAUS"_s, u"TAL"_s} : QStringList{u"TAL"_s};

    // The panel loads a window not loaded yet without showing it, and re-enables collecting in
    // both cases.
    w.gameLoadingPanelOpened();

    QVERIFY(w.loaded);
    QVERIFY(w.command1Enabled);
    QCOMPARE(w.visible, openedBefore);
    QCOMPARE(w.List2.lines(), words);
    // The save button stays as collecting left it: enabled only when HAUS was collected before.
    QCOMPARE(w.command2Enabled, openedBefore);
}

void TestWoerterbuch::addingTakesTheLexiconsForm_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("note");
    // The shared end of a refusal; each row puts the opening quote and the word as typed before
    // it.
    const QString refused = u"“ ist kein Wort: nur 2 bis 15 Buchstaben A–Z, Ä, Ö, Ü oder ß."_s;
    const QByteArray tal("TAL\r\n");
    QTest::newRow("capitals") << tal << u"haus"_s << QStringList{u"HAUS"_s, u"TAL"_s}
                              << u"„HAUS“ ist ins Wörterbuch aufgenommen."_s;
    QTest::newRow("ß as SS") << tal << u"Fuß"_s << QStringList{u"FUSS"_s, u"TAL"_s}
                             << u"„FUSS“ ist ins Wörterbuch aufgenommen."_s;
    QTest::newRow("umlaut, blanks around") << tal << u"  öl "_s << QStringList{u"TAL"_s, u"ÖL"_s}
                                           << u"„ÖL“ ist ins Wörterbuch aufgenommen."_s;
    QTest::newRow("15 letters") << tal << u"Zwischenablagen"_s
                                << QStringList{u"TAL"_s, u"ZWISCHENABLAGEN"_s}
                                << u"„ZWISCHENABLAGEN“ ist ins Wörterbuch aufgenommen."_s;
    QTest::newRow("16 letters") << tal << u"Zwischenablagenx"_s << QStringList{u"TAL"_s}
                                << u"„Zwischenablagenx"_s + refused;
    QTest::newRow("one letter") << tal << u"a"_s << QStringList{u"TAL"_s} << u"„a"_s + refused;
    QTest::newRow("digit") << tal << u"3D"_s << QStringList{u"TAL"_s} << u"„3D"_s + refused;
    QTest::newRow("hyphen") << tal << u"x-y"_s << QStringList{u"TAL"_s} << u"„x-y"_s + refused;
    QTest::newRow("two words") << tal << u"ab in"_s << QStringList{u"TAL"_s}
                               << u"„ab in"_s + refused;
    QTest::newRow("a letter not in the set")
        << tal << u"Ça"_s << QStringList{u"TAL"_s} << u"„Ça"_s + refused;
    QTest::newRow("listed already")
        << tal << u"tal"_s << QStringList{u"TAL"_s} << u"„TAL“ steht schon im Wörterbuch."_s;
    // The file spells the word Fuß in Windows-1252; typed FUSS matches its lexicon form, so
    // nothing is added and the list keeps Fuß.
    QTest::newRow("listed already as the file spells it")
        << QByteArray("Fu\xDF\r\n") << u"FUSS"_s << QStringList{u"Fuß"_s}
        << u"„FUSS“ steht schon im Wörterbuch."_s;
}

// "Hinzufügen" takes a word in the form the lexicon knows it by; anything else changes
// nothing, keeps what was typed and says why.
void TestWoerterbuch::addingTakesTheLexiconsForm()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    QFETCH(QString, note);
    writeFile(file);
    Woerterbuch w(*m_main);
    w.Command11_Click();
    const QStringList before = w.List2.lines();
    w.newWord.setText(typed);
    // Adding is allowed for any typed text; the word itself is checked only by addWord.
    QVERIFY(w.canAdd());

    w.addWord();

    QCOMPARE(w.List2.lines(), words);
    QCOMPARE(w.List1.lines(), words);
    QCOMPARE(w.note, note);
    // A row adds a word exactly when the list changed; only then is saving enabled and the box
    // cleared.
    const bool added = words != before;
    QCOMPARE(w.command2Enabled, added);
    QCOMPARE(w.newWord.text(), added ? QString() : typed);
    // Adding writes nothing: the file stays as written until saving.
    QCOMPARE(fileBytes(), file);
    // Typing again leaves the note behind.
    w.newWord.setText(u"x"_s);
    QCOMPARE(w.note, QString());
}

// A word removed in this run is not brought back from the file by saving, which takes in
// the words another copy saved meanwhile.
void TestWoerterbuch::removedWordStaysAwayWhenSaved()
{
    writeFile("HAUS\r\nTAL\r\nZUG\r\n");
    Woerterbuch w(*m_main);
    w.Command11_Click();
    // The count 3 selects "nur" and shows TAL and ZUG; no word is selected, so removing does
    // nothing and the list keeps three.
    w.Text1.setText(u"3"_s);
    QCOMPARE(w.List1.lines(), (QStringList{u"TAL"_s, u"ZUG"_s}));
    QVERIFY(!w.canRemove());
    w.removeSelectedWord();
    QCOMPARE(w.List2.count(), 3);
    QVERIFY(!w.command2Enabled);

    w.newWord.setText(u"Ohr"_s);
    w.addWord();
    // The added OHR has three letters, so the "nur" filter shows it at once.
    QCOMPARE(w.List1.lines(), (QStringList{u"OHR"_s, u"TAL"_s, u"ZUG"_s}));
    w.selectWord(u"TAL"_s);
    QVERIFY(w.canRemove());
    w.removeSelectedWord();
    QCOMPARE(w.note, u"„TAL“ ist aus dem Wörterbuch entfernt."_s);
    QVERIFY(!w.canRemove());
    QCOMPARE(w.List1.lines(), (QStringList{u"OHR"_s, u"ZUG"_s}));
    // Removing drops TAL from both lists and enables saving.
    QCOMPARE(w.List2.lines(), (QStringList{u"HAUS"_s, u"OHR"_s, u"ZUG"_s}));
    QVERIFY(w.command2Enabled);

    FakePlatform fake;
    w.Command2_Click(fake.platform().messages);
    QVERIFY(fake.messages().isEmpty());
    // The file still held TAL, but saving does not bring back a word removed in this run: HAUS,
    // OHR and ZUG are written.
    QCOMPARE(fileBytes(), QByteArray("HAUS\r\nOHR\r\nZUG\r\n"));
    Woerterbuch reloaded(*m_main);
    reloaded.Form_Load();
    QCOMPARE(reloaded.List2.lines(), w.List2.lines());
}

QTEST_GUILESS_MAIN(TestWoerterbuch)
#include "tst_woerterbuch.moc"
