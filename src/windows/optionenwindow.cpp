// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/optionenwindow.h"

#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"
#include "appearance/zoom.h"
#include "game/options.h"
#include "game/trainingclock.h"
#include "model/murmex.h"
#include "windows/framewidget.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>

namespace {

// The buttons of the twelve options kept in optionen.ini, Option1(0)..Option1(11).
OptionenWindow::Button option1(Murmex& m, int index, const QString& caption, int left)
{
    return {u"Option1_" + QString::number(index), caption, left,
        [&m, index] { return m.Option1.isSelected(index); },
        [&m, index] { m.Option1.select(index); }};
}

} // namespace

OptionenWindow::OptionenWindow(Murmex& murmex, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_murmex(murmex)
{
    setObjectName(QStringLiteral("optionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    setFixedSize(twips::size(7155, 5520));
    setFont(fonts::general(12));
    palettes::setColours(this, colours::kWindow);

    Murmex& m = murmex;
    const QString ja = QStringLiteral("ja");
    const QString nein = QStringLiteral("nein");
    addPair(1, twips::rect(120, 0, 6915, 555), {},
        option1(
            m, option::kAllWords, QStringLiteral("Ich will alle Wörter in der Liste sehen"), 120),
        option1(m, option::kMaximumTen, QStringLiteral("maximal 10 Wörter"), 4380));
    addPair(0, twips::rect(120, 600, 6915, 855),
        QStringLiteral("nach dem Legen einer Spielsituation sollen die Buchstaben immer "
                       "gleich fixiert werden"),
        option1(m, option::kFixSituationAtOnce, ja, 5040),
        option1(m, option::kAskBeforeFixingSituation, nein, 5940));
    addPair(3, twips::rect(120, 1470, 6915, 555),
        QStringLiteral("Soll die Liste beim Fixieren gelöscht werden?"),
        option1(m, option::kClearListsOnFixing, ja, 5040),
        option1(m, option::kKeepListsOnFixing, nein, 5940));
    addPair(2, twips::rect(120, 1995, 6915, 555),
        QStringLiteral("alleine spielen mit einem Zufallsgenerator            ja"),
        option1(m, option::kPlayAlone, QStringLiteral(" ja"), 5040),
        option1(m, option::kPlayWithOthers, nein, 5940));
    addPair(4, twips::rect(120, 2625, 6915, 870),
        u'"' + QStringLiteral("Spiel speichern") + u'"'
            + QStringLiteral(" ohne nachzufragen aktivieren?"),
        option1(m, option::kSaveWithoutAsking, QStringLiteral(" ja"), 5040),
        option1(m, option::kAskBeforeSaving, nein, 5940));
    addPair(5, twips::rect(120, 4995, 6915, 555), {},
        option1(m, option::kHiddenYes, QStringLiteral("  ja"), 5040),
        option1(m, option::kHiddenNo, nein, 5940));
    // Kept beside optionen.ini, whose lines are the twelve above.
    addPair(6, twips::rect(120, 3540, 6915, 555),
        QStringLiteral("Zugvorschläge: jedes Wort nur einmal"),
        {QStringLiteral("Option2_0"), ja, 5040, [&m] { return m.suggestEachWordOnce; },
            [&m] { m.suggestEachWordOnce = true; }},
        {QStringLiteral("Option2_1"), nein, 5940, [&m] { return !m.suggestEachWordOnce; },
            [&m] { m.suggestEachWordOnce = false; }});

    addTrainingClock(m, twips::rect(120, 4095, 6915, 555));

    auto* save = new QPushButton(QStringLiteral("speichern"), this);
    save->setObjectName(QStringLiteral("Command1"));
    save->setGeometry(twips::rect(630, 4785, 2445, 465));
    auto* cancel = new QPushButton(QStringLiteral("abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twips::rect(3465, 4785, 2445, 465));
    connect(save, &QPushButton::clicked, this, [this, &m, &platform] {
        optionen_Command1_Click(m, platform);
        hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    fitToFonts();
    render();
}

bool OptionenWindow::event(QEvent* event)
{
    // A zoom scales the layout as it was fitted at 100 %; the fonts of the step may need more.
    if (event->type() == zoom::scaledEvent())
        fitToFonts();
    return QDialog::event(event);
}

// The layout was drawn for the fonts of another system. With wider ones the frames and the
// window grow to the buttons that had to be widened, and a frame whose question takes more
// lines grows downwards, pushing what lies below it.
void OptionenWindow::fitToFonts()
{
    const QList<QWidget*> frames = findChildren<QWidget*>(
        QRegularExpression(QStringLiteral("^Frame1_")), Qt::FindDirectChildrenOnly);
    const int margin = twips::toPixels(120);
    int widest = 0;
    for (const QRadioButton* button : findChildren<QRadioButton*>())
        widest = std::max(widest, button->geometry().right() + 1 + margin);
    int right = 0;
    for (QWidget* frame : frames) {
        frame->resize(std::max(frame->width(), widest), frame->height());
        right = std::max(right, frame->geometry().right() + 1);
    }

    // What lies at or below a height moves down.
    const auto pushDown = [this](int from, int by) {
        for (QWidget* below : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (below->y() >= from)
                below->move(below->x(), below->y() + by);
    };
    QList<QWidget*> shown;
    for (QWidget* frame : frames)
        if (frame->isVisibleTo(this))
            shown.append(frame);
    std::sort(shown.begin(), shown.end(),
        [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    int grown = 0;
    int free = 0; // the first line below the frames placed so far
    for (QWidget* frame : shown) {
        // Frames drawn overlapping would hide the last line of a question.
        if (const int overlap = free - frame->y(); overlap > 0) {
            pushDown(frame->y(), overlap);
            grown += overlap;
        }
        if (auto* question = frame->findChild<QLabel*>()) {
            const int more = question->heightForWidth(question->width()) - question->height();
            if (more > 0) {
                pushDown(frame->geometry().bottom() + 1, more);
                frame->resize(frame->width(), frame->height() + more);
                question->resize(question->width(), question->height() + more);
                for (QRadioButton* button : frame->findChildren<QRadioButton*>())
                    button->move(button->x(), button->y() + more / 2);
                grown += more;
            }
        }
        free = frame->geometry().bottom() + 1;
    }
    setFixedSize(std::max(width(), right + margin), height() + grown);
}

// A question at the left, the two buttons at the right; the first pair has no question.
void OptionenWindow::addPair(int frameIndex, const QRect& geometry, const QString& question,
    const Button& first, const Button& second)
{
    auto* frame = new FrameWidget({}, colours::kFrame, this);
    frame->setObjectName(u"Frame1_" + QString::number(frameIndex));
    frame->setGeometry(geometry);
    frame->setVisible(frameIndex != 5);
    const int rowHeight = twips::toPixels(375);
    const int buttonTop = (geometry.height() - rowHeight) / 2;

    if (!question.isEmpty()) {
        auto* label = new QLabel(question, frame);
        label->setWordWrap(true);
        label->setGeometry(twips::toPixels(120), 2, twips::toPixels(4800), geometry.height() - 4);
        palettes::setColours(label, colours::kFrame);
    }
    const Button* right = first.left > second.left ? &first : &second;
    const Button* left = right == &first ? &second : &first;
    // A caption wider here than where the layout was drawn pushes what follows to the right.
    int pushed = 0;
    for (const Button* choice : {left, right}) {
        const int width = choice == right ? 6800 - choice->left : right->left - choice->left - 60;
        auto* button = new QRadioButton(choice->caption, frame);
        button->setObjectName(choice->name);
        const int allotted = twips::toPixels(width);
        const int needed = button->sizeHint().width();
        button->setGeometry(twips::toPixels(choice->left) + pushed, buttonTop,
            std::max(allotted, needed), rowHeight);
        pushed += std::max(0, needed - allotted);
        // The store decides what is selected, a pair may have no selection at all.
        button->setAutoExclusive(false);
        // A button fills with its Button role; the frame's green belongs behind it.
        button->setBackgroundRole(QPalette::Window);
        palettes::setColours(button, colours::kFrame);
        connect(button, &QRadioButton::clicked, this, [this, select = choice->select] {
            select();
            render();
        });
        m_buttons.push_back({button, choice->selected});
    }
}

// The minutes of a training turn, kept beside optionen.ini like the suggestions' choice.
void OptionenWindow::addTrainingClock(Murmex& m, const QRect& geometry)
{
    auto* frame = new FrameWidget({}, colours::kFrame, this);
    frame->setObjectName(QStringLiteral("Frame1_7"));
    frame->setGeometry(geometry);
    auto* label = new QLabel(QStringLiteral("Training: Minuten je Zug"), frame);
    label->setGeometry(twips::toPixels(120), 2, twips::toPixels(4800), geometry.height() - 4);
    palettes::setColours(label, colours::kFrame);
    m_trainingMinutes = new QSpinBox(frame);
    m_trainingMinutes->setObjectName(QStringLiteral("Trainingsminuten"));
    m_trainingMinutes->setRange(1, kLongestTrainingMinutes);
    // The frame's light text would hide the arrows on their light buttons.
    m_trainingMinutes->setPalette(style()->standardPalette());
    const int rowHeight = twips::toPixels(375);
    m_trainingMinutes->setGeometry(twips::toPixels(5040), (geometry.height() - rowHeight) / 2,
        twips::toPixels(1200), rowHeight);
    connect(m_trainingMinutes, &QSpinBox::valueChanged, this,
        [&m](int minutes) { m.trainingSeconds = minutes * 60; });
}

void OptionenWindow::render()
{
    for (const auto& [button, selected] : m_buttons)
        button->setChecked(selected());
    // Showing the time sets none: a file of a few seconds stays so until the player chooses.
    const QSignalBlocker quiet(m_trainingMinutes);
    m_trainingMinutes->setValue(std::max(1, (m_murmex.trainingSeconds + 30) / 60));
}
