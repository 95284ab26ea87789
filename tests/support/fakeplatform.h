// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

#include <QtGlobal>

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// Records what the handlers ask of the desktop and answers from a script. An unscripted
// question is answered No. The blank dialog comes back until it gets a valid answer, so an
// unscripted showing ends the test instead of looping.
class FakePlatform
{
public:
    // One record per yes/no question or message, in the order they were asked; defaultNo is set
    // only by askYesNoDefaultNo.
    struct Question
    {
        QString title;
        QString text;
        MessageBoxes::Icon icon;
        // No is the default button, Escape means No (askYesNoDefaultNo).
        bool defaultNo = false;
    };

    struct TextQuestion
    {
        QString title;
        QString text;
        QString proposal;
    };

    FakePlatform() = default;
    // Copying is deleted because m_platform is built over this object's own member fakes.
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    Platform& platform() { return m_platform; }

    int beeps() const { return m_sound.count; }

    // Maps true to Yes and false to No.
    void answerNext(bool yes)
    {
        answerNext(yes ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::No);
    }
    // Cancel stands for Escape or the close box; a plain Yes/No question takes it as No.
    void answerNext(MessageBoxes::Answer answer) { m_messages.answers.push_back(answer); }
    // Every question asked, whether scripted or answered No by default.
    const QList<Question>& questions() const { return m_messages.questions; }
    const QList<Question>& messages() const { return m_messages.informed; }

    // The answer to the next question for a line of text; nothing stands for "Abbrechen".
    // An unscripted question is cancelled.
    void typeNextText(std::optional<QString> text) { m_messages.texts.push_back(std::move(text)); }
    const QList<TextQuestion>& textQuestions() const { return m_messages.textQuestions; }

    // A scripted nullopt is handed back as the dialog's own nullopt.
    void typeInBlankDialog(std::optional<QString> text) { m_blank.answers.push_back(text); }
    int blankDialogShown() const { return m_blank.shown; }

    QString clipboardText() const { return m_clipboard.content; }
    void setClipboardText(const QString& text) { m_clipboard.content = text; }
    int clipboardWrites() const { return m_clipboard.writes; }

    // One entry per printLines call, holding the lines it was given.
    const QList<QList<Printer::Line>>& printedDocuments() const { return m_printer.documents; }
    int printedWindows() const { return m_printer.windows; }
    // Where the next print goes instead of a printer; empty for a real printer.
    void setPrinterFallback(const QString& pdfPath) { m_printer.pdfPath = pdfPath; }

    // The file the next file dialog chooses; an unscripted one is cancelled.
    void chooseInFileDialog(const QString& path) { m_files.answers.append(path); }
    struct FileDialogShown
    {
        QString title;
        QString folder;
        QString nameFilter;
    };
    const QList<FileDialogShown>& fileDialogsShown() const { return m_files.shown; }

    // The draws the random generator returns, in order; then 0.
    void scriptRandom(QList<double> values) { m_random.values = std::move(values); }
    // How often seedFromClock was called.
    int randomSeeds() const { return m_random.seeds; }

private:
    struct CountingSound : Sound
    {
        void beep() override { ++count; }
        int count = 0;
    };

    // askYesNo and askYesNoDefaultNo both go through askYesNoOrCancel, so each records one
    // question and takes one scripted answer; Cancel makes them return false.
    struct ScriptedMessages : MessageBoxes
    {
        bool askYesNo(const QString& title, const QString& text, Icon icon) override
        {
            return askYesNoOrCancel(title, text, icon) == Answer::Yes;
        }
        Answer askYesNoOrCancel(const QString& title, const QString& text, Icon icon) override
        {
            questions.append({title, text, icon, false});
            if (answers.empty())
                return Answer::No;
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        bool askYesNoDefaultNo(const QString& title, const QString& text, Icon icon) override
        {
            const bool yes = askYesNoOrCancel(title, text, icon) == Answer::Yes;
            // Marks the record askYesNoOrCancel has just appended.
            questions.last().defaultNo = true;
            return yes;
        }
        void inform(const QString& title, const QString& text, Icon icon) override
        {
            informed.append({title, text, icon, false});
        }
        // An empty queue and a scripted nullopt both give nullopt; a scripted empty string comes
        // back as given, so it differs from cancelling.
        std::optional<QString> askText(
            const QString& title, const QString& text, const QString& proposal) override
        {
            textQuestions.append({title, text, proposal});
            if (texts.empty())
                return std::nullopt;
            const bool given = texts.front().has_value();
            const QString answer = texts.front().value_or(QString());
            texts.pop_front();
            return given ? std::optional(answer) : std::nullopt;
        }
        std::deque<Answer> answers;
        QList<Question> questions;
        QList<Question> informed;
        std::deque<std::optional<QString>> texts;
        QList<TextQuestion> textQuestions;
    };

    // Each showing takes one scripted answer; with none left it stops the test with qFatal rather
    // than repeating the dialog.
    struct ScriptedBlankDialog : BlankDialog
    {
        std::optional<QString> ask() override
        {
            ++shown;
            if (answers.empty())
                qFatal("the blank dialog was shown without a scripted answer");
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        }
        std::deque<std::optional<QString>> answers;
        int shown = 0;
    };

    struct MemoryClipboard : Clipboard
    {
        // Every call counts as a write, even with the text already there.
        void setText(const QString& text) override
        {
            content = text;
            ++writes;
        }
        QString content;
        int writes = 0;
    };

    struct RecordingPrinter : Printer
    {
        // Every print reports success with pdfPath, which stays empty unless setPrinterFallback
        // set it, and an empty third member.
        Outcome printLines(const QList<Line>& lines, const QString&) override
        {
            documents.append(lines);
            return {true, pdfPath, {}};
        }
        Outcome printMainWindow(const QString&) override
        {
            ++windows;
            return {true, pdfPath, {}};
        }
        QList<QList<Line>> documents;
        int windows = 0;
        QString pdfPath;
    };

    struct ScriptedRandom : Random
    {
        void seedFromClock() override { ++seeds; }
        // Each draw takes the first scripted value; once they are used up, every draw is 0.
        double uniform() override { return values.isEmpty() ? 0.0 : values.takeFirst(); }
        QList<double> values;
        int seeds = 0;
    };

    struct ScriptedFileDialog : FileDialog
    {
        // Records every dialog shown; each scripted path is used by one dialog, in order.
        std::optional<QString> openFile(
            const QString& title, const QString& folder, const QString& nameFilter) override
        {
            shown.append({title, folder, nameFilter});
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        }
        QStringList answers;
        QList<FileDialogShown> shown;
    };

    CountingSound m_sound;
    ScriptedMessages m_messages;
    ScriptedBlankDialog m_blank;
    MemoryClipboard m_clipboard;
    RecordingPrinter m_printer;
    ScriptedRandom m_random;
    ScriptedFileDialog m_files;
    // Members are built in declaration order, so every fake exists before m_platform is built from
    // them; this line must stay last.
    Platform m_platform{m_sound, m_messages, m_blank, m_clipboard, m_printer, m_random, m_files};
};
