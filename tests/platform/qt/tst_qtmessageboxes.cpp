// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// Registers the answer type so QTest data columns and QFETCH can carry it; Gesture is registered
// the same way further down, after its definition.
Q_DECLARE_METATYPE(MessageBoxes::Answer)

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void defaultNo_data();
    void defaultNo();
};

namespace {

// The things a player can do to an open box; Return presses whichever button the box holds as its
// default.
enum class Gesture { Yes, No, Escape, CloseBox, Return };

// Does to the message box that the question opens what the player does.
void onceTheBoxIsUp(Gesture gesture)
{
    // The ask methods run a modal loop and return only once the box closes, so the gesture must be
    // queued before the call and fires inside that loop; if no modal QMessageBox is active yet,
    // the lambda queues itself again every 10 ms until one is.
    QTimer::singleShot(10, [gesture] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return onceTheBoxIsUp(gesture);
        switch (gesture) {
        case Gesture::Yes:
            return box->button(QMessageBox::Yes)->click();
        case Gesture::No:
            return box->button(QMessageBox::No)->click();
        case Gesture::Escape:
            return QTest::keyClick(box, Qt::Key_Escape);
        case Gesture::CloseBox:
            // Closes the box the way the title bar's close button would, with no button clicked.
            box->close();
            return;
        case Gesture::Return:
            return QTest::keyClick(box, Qt::Key_Return);
        }
    });
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

void TestQtMessageBoxes::answers_data()
{
    using Answer = MessageBoxes::Answer;
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << Gesture::Yes << Answer::Yes << true;
    QTest::newRow("No") << Gesture::No << Answer::No << false;
    QTest::newRow("Escape") << Gesture::Escape << Answer::Cancel << false;
    QTest::newRow("close box") << Gesture::CloseBox << Answer::Cancel << false;
}

// Escape and the close box cancel where a question can be cancelled and answer No elsewhere;
// the player sees only Yes and No.
void TestQtMessageBoxes::answers()
{
    QFETCH(Gesture, gesture);
    QFETCH(MessageBoxes::Answer, answer);
    QFETCH(bool, yes);
    QtMessageBoxes boxes(nullptr);
    // Each question needs its own queued gesture, because the first one is used up when the first
    // box closes.
    onceTheBoxIsUp(gesture);
    QCOMPARE(
        boxes.askYesNoOrCancel(u"A C H T U N G !!!"_s, u"Frage"_s, MessageBoxes::Icon::Question),
        answer);
    // The same gesture now goes to askYesNo, which returns only a bool, so Escape and the close
    // box both end as false.
    onceTheBoxIsUp(gesture);
    QCOMPARE(boxes.askYesNo(u"A C H T U N G !!!"_s, u"Frage"_s, MessageBoxes::Icon::Question), yes);
}

void TestQtMessageBoxes::defaultNo_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << Gesture::Yes << true;
    QTest::newRow("No") << Gesture::No << false;
    // This row is where defaultNo differs from a plain question: Return lands on the default
    // button, which here is No.
    QTest::newRow("Return presses the default, No") << Gesture::Return << false;
    QTest::newRow("Escape") << Gesture::Escape << false;
    QTest::newRow("close box") << Gesture::CloseBox << false;
}

// For questions whose Yes throws something away: only a deliberate Yes says Yes.
void TestQtMessageBoxes::defaultNo()
{
    QFETCH(Gesture, gesture);
    QFETCH(bool, yes);
    QtMessageBoxes boxes(nullptr);
    onceTheBoxIsUp(gesture);
    QCOMPARE(boxes.askYesNoDefaultNo(
                 u"A c h t u n g !!!"_s, u"Trotzdem?"_s, MessageBoxes::Icon::Critical),
        yes);
}

QTEST_MAIN(TestQtMessageBoxes)
#include "tst_qtmessageboxes.moc"
