/*
 * Helpers for the UI tests. ModalAnswerer polls for the active modal widget, records and answers
 * each message box once, and closes any other modal or hands it to a callback. LooksOf reduces a
 * log box's document to one size, colour and boldness per line, for comparison with ExpectedLook.
 * CliStyledLog turns the command-line program's tagged output into style letters and text that can
 * be compared the same way. TemporarySettings points user-scope INI settings at a temporary folder
 * while it lives.
 */
#include "UiSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "support/RunProcess.h"
#include "ui/WindowLook.h"

namespace uitest {
namespace {

// This is the poll interval of ModalAnswerer's timer in milliseconds, so a dialog waits about this
// long before it is seen.
constexpr int kTickMs = 5;

// The final true marks the look as uniform until a fragment with a different look is met.
LineLook LookOf(const QTextCharFormat& format, const QString& text) {
  return {text, format.fontPointSize(), format.foreground().color(), format.font().bold(), true};
}

// Only points, colour and boldness count here; text and the uniform flag are left out.
bool SameLook(const LineLook& a, const LineLook& b) {
  return a.points == b.points && a.colour == b.colour && a.bold == b.bold;
}

}  // namespace

// The timer starts at once, so any modal that opens while the event loop runs is answered within
// one tick.
ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> onOther)
    : onOther_(std::move(onOther)), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
  timer_->start(kTickMs);
}

void ModalAnswerer::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  // A modal stays active until its answer takes effect. Without remembering it, each tick would
  // record and answer the same dialog again.
  if (modal == nullptr || modal == handled_) return;
  handled_ = modal;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    // The box is recorded before the hook and the answer run, so the record shows the box as it
    // was first shown.
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())});
    if (beforeAnswer_) beforeAnswer_(box);
    Answer(box);
    return;
  }
  // Every modal that is not a message box is counted. It goes to onOther_ when one was given, and
  // is otherwise closed.
  ++othersSeen_;
  if (onOther_) {
    onOther_(modal);
  } else {
    modal->close();
  }
}

void ModalAnswerer::Answer(QMessageBox* box) {
  for (QAbstractButton* button : box->buttons()) {
    // Mnemonic ampersands are stripped before comparing, so "&Sim" matches a buttonText_ of "Sim".
    // When nothing matches, OK is clicked if the box has one, and otherwise the box is rejected.
    if (!buttonText_.isEmpty() && button->text().remove(QLatin1Char('&')) == buttonText_) {
      button->click();
      return;
    }
  }
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}

// An empty document gives no lines. For each block, the first fragment's format sets the look, and
// uniform stays true only while every later fragment has the same look. A block without fragments
// keeps the block's own char format.
std::vector<LineLook> LooksOf(const validador::ui::TLogBox& box) {
  std::vector<LineLook> lines;
  if (box.document()->isEmpty()) return lines;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    LineLook line = LookOf(block.charFormat(), block.text());
    bool first = true;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const LineLook piece = LookOf(fragment.fragment().charFormat(), block.text());
      if (first) line = piece;
      line.uniform = line.uniform && SameLook(line, piece);
      first = false;
    }
    lines.push_back(line);
  }
  return lines;
}

// The letter 'E' expects the error size in red. Any other letter expects the normal size in blue,
// and both are bold.
LineLook ExpectedLook(char style, const QString& text) {
  using validador::ui::TLogBox;
  if (style == 'E') return {text, TLogBox::kErrorPoints, validador::ui::kLogRed, true, true};
  return {text, TLogBox::kNormalPoints, validador::ui::kLogBlue, true, true};
}

QString MaskElapsed(QString line) {
  static const QRegularExpression elapsed(QStringLiteral("Ok - \\d\\d:\\d\\d:\\d\\d,"));
  // The elapsed time varies from run to run, so it is masked. For example, "Ok - 00:01:07,"
  // becomes "Ok - hh:nn:ss,".
  return line.replace(elapsed, QStringLiteral("Ok - hh:nn:ss,"));
}

std::vector<std::pair<char, QString>> CliStyledLog(const std::vector<std::string>& args) {
  const testsupport::ProcessResult run = testsupport::RunProcess(VALIDADOR_CLI_PATH, args);
  std::vector<std::pair<char, QString>> lines;
  // Only lines of the form letter, tab, text are kept, so "E\tfalha" gives ('E', "falha"). Shorter
  // lines, and lines without a tab as their second character, are skipped.
  for (const QString& line : Q(run.out).split(QLatin1Char('\n'))) {
    if (line.size() < 2 || line[1] != QLatin1Char('\t')) continue;
    lines.emplace_back(line[0].toLatin1(), MaskElapsed(line.mid(2)));
  }
  return lines;
}

ShownWindow::ShownWindow() {
  window_.show();
  // A window that is never exposed only raises a warning, so the test goes on and fails at its own
  // checks.
  if (!QTest::qWaitForWindowExposed(&window_)) qWarning("the main window did not show");
}

void Type(QWidget* box, const QString& text) {
  // Line edits are cleared first so the typed text replaces their contents. Other widgets get the
  // keys on top of what they hold.
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->clear();
  QTest::keyClicks(box, text);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct TemporarySettings::Impl {
  QTemporaryDir folder;
};

TemporarySettings::TemporarySettings() : impl_(std::make_unique<Impl>()) {
  // Settings written from now on go under the temporary folder, which QTemporaryDir removes when
  // impl_ is destroyed.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impl_->folder.path());
}

TemporarySettings::~TemporarySettings() {
  // Settings are pointed away from the temporary folder before impl_ deletes it, so later settings
  // do not land in the deleted folder.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impl_->folder.path() + "-gone");
}

QString TemporarySettings::Folder() const { return impl_->folder.path(); }

std::string ReadFileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives an empty string, the same as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace uitest
