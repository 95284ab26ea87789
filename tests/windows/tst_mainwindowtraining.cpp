// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordgraph.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "support/programwindow.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every word of two letters: any rack of a training has a move on the empty board.
QStringList everyTwoLetterWord()
{
    // 29 letters, umlauts included, give 29 × 29 = 841 words.
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"_s;
    QStringList words;
    for (const QChar first : letters)
        for (const QChar second : letters)
            words.append(QString(first) + second);
    return words;
}

} // namespace

class TestMainWindowTraining : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<QTemporaryDir>();
        // The graph is written before the window is made, so the window finds it in its program
        // folder.
        QVERIFY(WordGraph::fromWords(everyTwoLetterWord())
                    .write(m_program->filePath(u"german.dawg"_s)));
        m_shown = std::make_unique<ProgramWindow>(m_program->path());
        QVERIFY(m_shown->show());
    }
    void cleanup()
    {
        // The window goes before its folder is removed.
        m_shown.reset();
        m_program.reset();
    }

    void trainingShowsItsClockAndResolves();
    void optionsSetTheMinutes();

private:
    template <typename T> T* child(const QString& name) const
    {
        return m_shown->window.findChild<T*>(name);
    }

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<ProgramWindow> m_shown;
};

// The clock and "Auflösen" take the place of "Noch im Spiel"; the commands that would lay or
// fix for the player wait; "Auflösen" fixes the top and the panel tells it.
void TestMainWindowTraining::trainingShowsItsClockAndResolves()
{
    auto* panel = child<QWidget>(u"Training"_s);
    QVERIFY(!panel->isVisible());
    QVERIFY(child<QLabel>(u"NochImSpiel"_s)->isVisible());
    // Starting the training hides NochImSpiel and shows the Training panel in its place.
    child<QAction>(u"mnu_training"_s)->trigger();

    QVERIFY(panel->isVisible());
    QVERIFY(!child<QLabel>(u"NochImSpiel"_s)->isVisible());
    auto* clock = child<QProgressBar>(u"Trainingsuhr"_s);
    // The clock starts full at 180'000; a value above 170'000 leaves a margin of 10'000 for time
    // spent since the training began.
    QCOMPARE(clock->maximum(), 180'000);
    QVERIFY(clock->value() > 170'000);
    QVERIFY2(clock->text().startsWith(u"Zeit: "_s), qPrintable(clock->text()));
    QCOMPARE(child<QLabel>(u"Trainingszug"_s)->text(), u"Zug 1"_s);
    // Starting a training disables mnu_training itself, so a second one cannot be started on top
    // of it.
    QVERIFY(!child<QAction>(u"mnu_training"_s)->isEnabled());
    QVERIFY(!child<QAction>(u"mnu_zugvorschläge"_s)->isEnabled());
    QVERIFY(!child<QAction>(u"mnu_toplistepruefen"_s)->isEnabled());
    QVERIFY(!child<QAction>(u"mnu_rueckgaengig"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"Command3"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(u"Command2"_s)->isEnabled());

    QTest::mouseClick(child<QPushButton>(u"Aufloesen"_s), Qt::LeftButton);
    // Resolving adds exactly one entry to the record.
    QCOMPARE(m_shown->m.record.entries().size(), 1);
    const QString status = child<QLabel>(u"Trainingszug"_s)->text();
    // Nothing was laid, so the score so far is 0 and the player's move shows as "keiner (0 %)";
    // the status spans two lines.
    QVERIFY2(status.startsWith(u"Zug 2 · bisher 0 von "_s), qPrintable(status));
    QVERIFY2(status.contains(u"\nLetzter Zug – Top: "_s), qPrintable(status));
    QVERIFY(status.endsWith(u"Dein Zug: keiner (0 %)"_s));
}

// The spin box sets whole minutes; showing it leaves a time of seconds alone.
void TestMainWindowTraining::optionsSetTheMinutes()
{
    // Three seconds, less than a whole minute, set straight on the model.
    m_shown->m.trainingSeconds = 3;
    child<QAction>(u"mnu_optionen"_s)->trigger();
    auto* optionen = child<QDialog>(u"optionen"_s);
    auto* minutes = optionen->findChild<QSpinBox*>(u"Trainingsminuten"_s);
    // The spin box shows 1 for 3 seconds, and opening the dialog leaves trainingSeconds at 3
    // instead of writing 60 back.
    QCOMPARE(minutes->value(), 1);
    QCOMPARE(m_shown->m.trainingSeconds, 3);
    minutes->setValue(7);
    // Changing the spin box writes at once, in seconds: 7 minutes become 420.
    QCOMPARE(m_shown->m.trainingSeconds, 7 * 60);
}

QTEST_MAIN(TestMainWindowTraining)
#include "tst_mainwindowtraining.moc"
