// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mainwindow.h"

#include "analysis/unseentiles.h"
#include "appearance/colours.h"
#include "appearance/fonts.h"
#include "appearance/palettes.h"
#include "appearance/twips.h"
#include "game/session.h"
#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/premiumlayout.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "record/recordcommands.h"
#include "windows/cellwidget.h"
#include "windows/filepanelwidget.h"
#include "windows/framewidget.h"
#include "windows/pagearea.h"
#include "windows/recordwindow.h"
#include "windows/resultlistwidget.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Makes a label whose text is centred, with the given background, owned by its parent. Callers may
// change the alignment or font afterwards, because the label is returned.
QLabel* addLabel(
    QWidget* parent, const QString& text, const QRect& geometry, const QColor& background)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    palettes::setColours(label, background);
    return label;
}

} // namespace

// The services must exist before m_platform binds them, and the header declares m_platform last.
// m_random likewise follows m_clock. The printer's lambda holds a reference to m_murmex, so it
// reads dataDirectory whenever it is called and not once here.
MainWindow::MainWindow(Session& session)
    : m_session(session)
    , m_murmex(session.game())
    , m_woerterbuch(session.woerterbuch())
    , m_messages(this)
    , m_blankDialog(this)
    , m_printer(this, [&murmex = m_murmex] { return murmex.dataDirectory; })
    , m_random(m_clock)
    , m_fileDialog(this)
    , m_platform{m_sound, m_messages, m_blankDialog, m_clipboard, m_printer, m_random, m_fileDialog}
{
    setObjectName(QStringLiteral("Murmex"));
    setFont(fonts::general(8));
    // The page keeps its layout at every size of the window: a zoom scales it, the area
    // around it centres it in a larger window and scrolls it in a smaller one.
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("Seite"));
    m_page->setFixedSize(kPageSize);
    palettes::setColours(m_page, colours::kWindow);
    auto* area = new PageArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    palettes::setColours(area->viewport(), colours::kWindow);
    area->setWidget(m_page);
    setCentralWidget(area);

    // The build steps make every widget before the connect steps use it: connectCommands sets the
    // captions of the buttons and connects buttons that buildPointsFrame, buildBagFrame, buildRack
    // and buildCommands have already created. render also reads the training panel and the lexicon
    // notice, so these must exist first.
    buildBoard(m_page);
    buildPointsFrame(m_page);
    buildBagFrame(m_page);
    buildRack(m_page);
    buildCommands(m_page);
    buildLexiconNotice(m_page);
    buildTrainingPanel(m_page);
    buildFilePanels();
    connectCommands();
    connectLists();
    connectTiles();

    // The session starts with the platform and the zoom is settled before the first render, so the
    // first picture already shows the started game at its step.
    m_session.start(m_platform);
    startZoom();
    render();
}

// Positions are in twips on a 480-twip pitch, while each label is 495 wide, so neighbours overlap
// by 15. Column 3, for example, has its left edge at 600 + 480 * 2 = 1560; rows start at 720 and
// sit under the column numbers at 240.
void MainWindow::buildBoard(QWidget* parent)
{
    QFont labelFont = fonts::general(10);
    labelFont.setBold(true);
    // The corner label closes the frame of row letters and column numbers.
    addLabel(parent, {}, twips::rect(120, 240, 495, 495), colours::kFrame);
    for (int column = 1; column <= board::kRowLength; ++column) {
        const int left = 600 + 480 * (column - 1);
        addLabel(parent, QString::number(column), twips::rect(left, 240, 495, 495), colours::kFrame)
            ->setFont(labelFont);
    }
    for (int row = 1; row <= board::kRowLength; ++row) {
        const int top = 720 + 480 * (row - 1);
        addLabel(parent, board::rowLetter(row), twips::rect(120, top, 495, 495), colours::kFrame)
            ->setFont(labelFont);
    }
    // Squares are numbered from 1, so m_squares[0] stays null. Each square takes its column and
    // row from board::columnOf and board::rowOf on the same 480 pitch. The cell sets its own size,
    // so only its place is given here.
    for (int n = 1; n <= board::kSquareCount; ++n) {
        auto* square = new CellWidget(parent);
        square->setObjectName(u"a" + QString::number(n));
        square->move(twips::toPixels(600 + 480 * (board::columnOf(n) - 1)),
            twips::toPixels(720 + 480 * (board::rowOf(n) - 1)));
        m_squares[n] = square;
    }
}

// This frame has the bag frame's geometry exactly, so the two take the same place; render shows
// only one of them, chosen by bagHidden.
void MainWindow::buildPointsFrame(QWidget* parent)
{
    m_pointsFrame = new FrameWidget(QStringLiteral("Punkte"), colours::kFrame, parent);
    m_pointsFrame->setObjectName(QStringLiteral("Frame1_2"));
    m_pointsFrame->setGeometry(twips::rect(8010, 0, 3255, 9345));

    m_punkte = addTextBox(m_pointsFrame, "punkte", twips::rect(120, 360, 3000, 495));
    QFont pointsFont = fonts::general(16);
    pointsFont.setBold(true);
    m_punkte->setFont(pointsFont);
    m_punkte->setAlignment(Qt::AlignCenter);

    // Each entry names the member that receives its button. Eight buttons 400 high are placed from
    // 1000 in steps of 450, so the last starts at 1000 + 7 * 450 = 4150 and ends at 4550, above
    // the result list's frame at 4680.
    const struct
    {
        QPushButton** button;
        const char* name;
    } buttons[] = {
        {&m_neu, "neu"},
        {&m_command1, "Command1"},
        {&m_command3, "Command3"},
        {&m_command4, "Command4"},
        {&m_command12, "Command12"},
        {&m_lCommand, "l_Command"},
        {&m_command10, "Command10"},
        {&m_command6, "Command6"},
    };
    int top = 1000;
    for (const auto& entry : buttons) {
        *entry.button = addButton(m_pointsFrame, entry.name, twips::rect(120, top, 3000, 400));
        top += 450;
    }
    m_command10->setEnabled(false);

    // The untitled frame only surrounds the result list, which fills its top 3210 of 3375 twips.
    auto* frame3 = new FrameWidget({}, colours::kFrame, m_pointsFrame);
    frame3->setGeometry(twips::rect(120, 4680, 3015, 3375));
    m_ergebnisSortiert = new ResultListWidget(frame3);
    m_ergebnisSortiert->setObjectName(QStringLiteral("ergebnis_sortiert"));
    m_ergebnisSortiert->setGeometry(twips::rect(0, 0, 3015, 3210));
    m_ergebnisSortiert->setFont(fonts::fixedPitch(10));

    const struct
    {
        const char* name;
        QString caption;
        QLineEdit** box;
    } tops[] = {
        {"Top_5", QStringLiteral("Top 5"), &m_top5},
        {"Top_10", QStringLiteral("Top 10"), &m_top10},
        {"Top_20", QStringLiteral("Top 20"), &m_top20},
    };
    // The Top rows start again at 8190 in steps of 315 and reuse the counter of the button loop.
    top = 8190;
    for (const auto& entry : tops) {
        // The label reaches under its box; its text has to end before the box begins.
        QLabel* label = addLabel(
            m_pointsFrame, entry.caption, twips::rect(840, top, 855, 255), colours::kFrame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label spans 840 to 1695 and the box starts at 1530, so they overlap by 165 twips.
        // The right margin of those 165 twips plus 4 pixels ends the right-aligned caption before
        // the box.
        label->setContentsMargins(0, 0, twips::toPixels(1695 - 1530) + 4, 0);
        *entry.box = addTextBox(m_pointsFrame, entry.name, twips::rect(1530, top, 855, 360));
        (*entry.box)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        top += 315;
    }
}

void MainWindow::buildBagFrame(QWidget* parent)
{
    m_bagFrame = new FrameWidget(QStringLiteral("Säckchen"), colours::kFrame, parent);
    m_bagFrame->setObjectName(QStringLiteral("Frame1_0"));
    m_bagFrame->setGeometry(twips::rect(8010, 0, 3255, 9345));
    // Six cells a row, in tile order, so that every letter has its own place.
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        auto* cell = new CellWidget(m_bagFrame);
        cell->setObjectName(u"s" + QString::number(n));
        cell->move(
            twips::toPixels(180 + 480 * ((n - 1) % 6)), twips::toPixels(300 + 480 * ((n - 1) / 6)));
        m_bag[n] = cell;
    }
    // Command5 sits at the foot of the bag frame, so it is visible only while the bag is.
    m_command5 = addButton(m_bagFrame, "Command5", twips::rect(90, 8640, 2895, 375));
}

void MainWindow::buildRack(QWidget* parent)
{
    auto* frame = new FrameWidget(QStringLiteral("Bänkchen"), colours::kFrame, parent);
    frame->setObjectName(QStringLiteral("Frame1_1"));
    frame->setGeometry(twips::rect(105, 8295, 4035, 975));
    // Rack slots count from 0, unlike squares and bag cells, and sit 480 twips apart on one line
    // at 360.
    for (int j = 0; j < tiles::kRackSlots; ++j) {
        auto* slot = new CellWidget(frame);
        slot->setObjectName(u"bb" + QString::number(j));
        slot->move(twips::toPixels(120 + 480 * j), twips::toPixels(360));
        m_rack[j] = slot;
    }
    m_atTurn = new QLabel(frame);
    m_atTurn->setObjectName(QStringLiteral("AmZug"));
    m_atTurn->setGeometry(twips::rect(1200, 45, 2715, 300));
    m_atTurn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_atTurn->setFont(fonts::general(9));

    // Under the rack: what the player has not seen, while the bag itself is hidden.
    m_unseen = addLabel(parent, {}, twips::rect(105, 9360, 7785, 1140), colours::kWindow);
    m_unseen->setObjectName(QStringLiteral("NochImSpiel"));
    m_unseen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_unseen->setWordWrap(true);
    m_unseen->setFont(fonts::general(9));
}

void MainWindow::buildCommands(QWidget* parent)
{
    m_spielsituation = addLabel(parent,
        QStringLiteral("E i n e    S p i e l s i t u a t i o n   d a r f    g e l e g t   "
                       "w e r d e n"),
        twips::rect(270, 7920, 7575, 375), colours::kFrame);
    m_spielsituation->setObjectName(QStringLiteral("Spielsituation"));
    QFont emphasis = fonts::general(10);
    emphasis.setBold(true);
    m_spielsituation->setFont(emphasis);

    m_command8 = addButton(parent, "Command8", twips::rect(4200, 8505, 1620, 390));
    m_command11 = addButton(parent, "Command11", twips::rect(4200, 8925, 1620, 390));
    // Command2 and Command9 take the same place at 5880, 8505; render shows exactly one of them,
    // chosen by drawButtonShown.
    m_command2 = addButton(parent, "Command2", twips::rect(5880, 8505, 2010, 390));
    m_command9 = addButton(parent, "Command9", twips::rect(5880, 8505, 2040, 390));
    m_command7 = addButton(parent, "Command7", twips::rect(5880, 8925, 2010, 390));

    // Under the points frame: the words of the move that the lexicon does not know.
    m_unknownWords = addLabel(parent, {}, twips::rect(8010, 9360, 3255, 285), colours::kWindow);
    m_unknownWords->setObjectName(QStringLiteral("unbekannt"));
    m_unknownWords->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_text2 = addTextBox(parent, "Text2", twips::rect(8400, 9660, 2655, 345));
    m_text2->setFont(fonts::fixedPitch(9));
}

// The button gets no caption here; connectCommands gives it one. With TabFocus, a click leaves
// keyboard focus where it was.
QPushButton* MainWindow::addButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLineEdit* MainWindow::addTextBox(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    // Every box of the main window shows what the handlers computed; none is typed into.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Each call redraws everything from the state, so it does not matter what changed.
void MainWindow::render()
{
    const Murmex& m = m_murmex;
    setWindowTitle(m.title);
    for (int n = 1; n <= board::kSquareCount; ++n) {
        CellWidget* square = m_squares[n];
        square->display(m.a[n].picture,
            colours::toQColor(premiums::colourFor(m.letterFactor[n], m.wordFactor[n])));
        const bool tile = m.a[n].showsPicture();
        // A square with a picture that is not fixed is marked as laid in this move; an empty
        // centre square gets the star; any other square gets no mark.
        square->showMark(tile && !state::isFixed(m.a[n].state) ? CellWidget::Mark::Laid
                : !tile && n == board::kCentre                 ? CellWidget::Mark::Star
                                                               : CellWidget::Mark::None);
        // Set only when it changes: a drop renders every square.
        if (const QString name = premiums::nameOf(m.letterFactor[n], m.wordFactor[n]);
            square->toolTip() != name)
            square->setToolTip(name);
        const Typing& typing = m_session.typing();
        // Only the typing cursor's square shows an arrow, pointing in the typing direction.
        square->showArrow(n != typing.square()                    ? CellWidget::Arrow::None
                : typing.direction() == Typing::Direction::Across ? CellWidget::Arrow::Across
                                                                  : CellWidget::Arrow::Down);
    }
    // The rack and the bag use the frame colour, not premium colours.
    for (int j = 0; j < tiles::kRackSlots; ++j)
        m_rack[j]->display(m.bb[j].picture, colours::kFrame);
    for (int n = 1; n <= tiles::kTileCount; ++n)
        m_bag[n]->display(m.s[n].picture, colours::kFrame);

    m_punkte->setText(m.punkte.text());
    m_top5->setText(m.Top_5.text());
    m_top10->setText(m.Top_10.text());
    m_top20->setText(m.Top_20.text());
    m_text2->setText(m.Text2.text());
    // The list is rebuilt only when its lines differ, because clear() would drop the selection and
    // the scroll position of a list that has not changed.
    if (m_shownResults != m.ergebnis_sortiert.lines()) {
        m_shownResults = m.ergebnis_sortiert.lines();
        m_ergebnisSortiert->clear();
        m_ergebnisSortiert->addItems(m_shownResults);
    }

    // These two are opposites, so the bag frame and the points frame, which share a place, are
    // never shown together.
    m_bagFrame->setVisible(!m.bagHidden);
    m_pointsFrame->setVisible(m.bagHidden);
    m_command2->setText(
        m.bagHidden ? QStringLiteral("Säckchen zeigen") : QStringLiteral("Säckchen verbergen"));
    m_command2->setVisible(!m.drawButtonShown);
    m_command9->setVisible(m.drawButtonShown);
    m_command12->setEnabled(m.quickSaveEnabled);
    m_spielsituation->setVisible(m.spielsituationShown);
    // A long name is shortened at its end; cut off at the label's left, "Am Zug" would go.
    const QString atTurn = atTurnText(m);
    // The text is cut to the label's content width. The tooltip carries the full text only when
    // something was cut, and it is emptied otherwise.
    m_atTurn->setText(m_atTurn->fontMetrics().elidedText(
        atTurn, Qt::ElideRight, m_atTurn->contentsRect().width()));
    m_atTurn->setToolTip(m_atTurn->text() == atTurn ? QString() : atTurn);
    renderTraining();
    // Every check item is set from its flag of the state. Every passing item has its predicate
    // asked at each render, so its availability is as fresh as the last event.
    for (const auto& [item, flag] : m_checkItems)
        item->setChecked(m.*flag);
    for (const auto& [item, available] : m_passingItems)
        item->setEnabled(available());
    renderWordCheck();
    renderLexiconNotice();
    // A training and the notice of the word list take the place of "Noch im Spiel".
    m_unseen->setVisible(m.bagHidden && m_trainingPanel->isHidden() && m_lexiconNotice->isHidden());
    // The unseen tiles are counted only while the label is visible.
    if (!m_unseen->isHidden()) {
        const UnseenTiles unseen = unseenTiles(m);
        m_unseen->setText(unseenSummary(unseen) + u'\n' + unseenLetters(unseen));
    }
    for (FilePanelWidget* panel : m_panels)
        panel->render();
    // The record may have changed with the action, an undo, a load or a new game.
    if (auto* record = findChild<RecordWindow*>(QString(), Qt::FindDirectChildrenOnly))
        record->render();
    // Every event ends here: the game may have changed.
    m_session.noteChange();
}
