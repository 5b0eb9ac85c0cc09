// The keyboard in the program's windows: every command button and field label has an Alt
// letter of its own, a label's letter puts the focus in its field, a button's presses it;
// and the control that has the focus wears a frame that can be seen.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "UiSupport.h"
#include "ui/CarregarDialog.h"
#include "ui/ConfereHashDialog.h"
#include "ui/FocusFrameStyle.h"
#include "ui/TfrmListaErros.h"
#include "ui/WindowLook.h"

using uitest::ShownWindow;
using validador::ui::TfrmCarga;

namespace {

// The Alt letters of a window's buttons and labels, each with the controls that carry it.
QMap<QString, QStringList> MnemonicsOf(const QWidget& window) {
  QMap<QString, QStringList> letters;
  auto add = [&](const QString& text, const QString& owner) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) letters[key.toString()].append(owner);
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    add(button->text(), button->text());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) add(label->text(), label->text());
  }
  return letters;
}

// Fails naming the letter when two controls share one.
void VerifyNoLetterTwice(const QWidget& window) {
  const QMap<QString, QStringList> letters = MnemonicsOf(window);
  QVERIFY(!letters.isEmpty());
  for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
    QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QStringLiteral(": ") + it.value().join(", ")));
  }
}

// How many pixels of `colour` a widget shows.
int PixelsOf(QWidget* widget, const QColor& colour) {
  const QImage image = widget->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

}  // namespace

class TestTeclado : public QObject {
  Q_OBJECT

 private slots:
  void labelLettersFocusTheirFields_data();
  void labelLettersFocusTheirFields();
  void buttonLetters_data();
  void buttonLetters();
  void aButtonLetterPressesIt();
  void noLetterTwiceInAWindow();
  void focusedButtonWearsAFrame();
};

void TestTeclado::labelLettersFocusTheirFields_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("field");
  QTest::newRow("N.º Caso") << int(Qt::Key_C) << QStringLiteral("edtNrCaso");
  QTest::newRow("N.º Banco") << int(Qt::Key_B) << QStringLiteral("edtNrBanco");
  QTest::newRow("Arquivo") << int(Qt::Key_Q) << QStringLiteral("FEdit");
  QTest::newRow("Hash") << int(Qt::Key_H) << QStringLiteral("cbHash");
}

void TestTeclado::labelLettersFocusTheirFields() {
  QFETCH(int, key);
  QFETCH(QString, field);
  ShownWindow window;
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->btnLimpaTela->setFocus();
  QTest::keyClick(&*window, static_cast<Qt::Key>(key), Qt::AltModifier);
  QVERIFY(QApplication::focusWidget() != nullptr);
  QCOMPARE(QApplication::focusWidget()->objectName(), field);
  // The letter went to the shortcut, not into a field as text.
  QCOMPARE(window->edtNrCaso->text(), QString());
}

void TestTeclado::buttonLetters_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("key");
  QTest::newRow("Abre Arquivos") << "btnAbreTodos"
                                 << "&Abre Arquivos" << int(Qt::Key_A);
  QTest::newRow("Abre Arquivo") << "btnAbreUm"
                                << "Abre Arquiv&o" << int(Qt::Key_O);
  QTest::newRow("Resultado") << "btnGeraResult"
                             << "&Resultado" << int(Qt::Key_R);
  QTest::newRow("Limpa Tela") << "btnLimpaTela"
                              << "&Limpa Tela" << int(Qt::Key_L);
  QTest::newRow("Confere Hash") << "btnConfereHash"
                                << "Con&fere Hash" << int(Qt::Key_F);
  QTest::newRow("Carregar") << "btnCarregar"
                            << "Carre&gar" << int(Qt::Key_G);
  QTest::newRow("Interromper") << "btnInterromper"
                               << "&Interromper" << int(Qt::Key_I);
}

void TestTeclado::buttonLetters() {
  QFETCH(QString, button);
  QFETCH(QString, text);
  QFETCH(int, key);
  TfrmCarga window;
  const auto* control = window.findChild<QPushButton*>(button);
  QVERIFY(control != nullptr);
  QCOMPARE(control->text(), text);
  QCOMPARE(control->shortcut(), QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key))));
}

// Alt+L is "Limpa Tela" pressed: the log empties.
void TestTeclado::aButtonLetterPressesIt() {
  ShownWindow window;
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->redtResultado->setPlainText(QStringLiteral("linha antiga"));
  window->edtNrCaso->setFocus();
  QSignalSpy pressed(window->btnLimpaTela, &QPushButton::clicked);
  QTest::keyClick(&*window, Qt::Key_L, Qt::AltModifier);
  QTRY_COMPARE(pressed.count(), 1);
  QCOMPARE(window->redtResultado->toPlainText(), QString());
  QCOMPARE(window->edtNrCaso->text(), QString());
}

void TestTeclado::noLetterTwiceInAWindow() {
  {
    TfrmCarga window;
    VerifyNoLetterTwice(window);
    QVERIFY(MnemonicsOf(window).size() >= 11);
  }
  validador::ui::CarregarDialog carregar(QStringLiteral("2024"));
  VerifyNoLetterTwice(carregar);
  validador::ui::ConfereHashDialog confere(QStringLiteral("/tmp"));
  VerifyNoLetterTwice(confere);
  validador::ui::TfrmListaErros lista;
  VerifyNoLetterTwice(lista);
}

// With the program's style, a button that has the focus shows navy dots inside its edge;
// the same button without the focus shows none.
void TestTeclado::focusedButtonWearsAFrame() {
  const std::unique_ptr<QStyle> style(validador::ui::NewProgramStyle());
  QWidget window;
  window.setStyle(style.get());
  auto* first = new QPushButton(QStringLiteral("Primeiro"), &window);
  auto* second = new QPushButton(QStringLiteral("Segundo"), &window);
  for (QPushButton* button : {first, second}) button->setStyle(style.get());
  first->setGeometry(0, 0, 110, 35);
  second->setGeometry(0, 40, 110, 35);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  QTRY_VERIFY(first->hasFocus());
  const int framed = PixelsOf(first, validador::ui::kNavy);
  const int plain = PixelsOf(second, validador::ui::kNavy);
  QCOMPARE(plain, 0);
  // Every other pixel of a 104 × 29 frame: about 130.
  QVERIFY2(framed > 100, qPrintable(QString::number(framed)));
  second->setFocus();
  QTRY_VERIFY(second->hasFocus());
  QCOMPARE(PixelsOf(first, validador::ui::kNavy), 0);
}

QTEST_MAIN(TestTeclado)
#include "TecladoTest.moc"
