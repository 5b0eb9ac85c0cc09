// The main window as it stands after creation: places and sizes, texts, fonts and
// colours, what is hidden, the algorithm list, the tab order, the pictures.

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QTest>
#include <utility>
#include <vector>

#include "UiSupport.h"
#include "ui/WindowLook.h"

using uitest::ShownWindow;
using validador::ui::TfrmCarga;

// Checks how the main window stands once built, before any command runs: its frame, where each
// named control sits and which widget owns it, texts, fonts and colours, what starts hidden or
// read-only, the algorithm list, the Tab and Shift+Tab order and the button pictures. Each data
// slot feeds its paired slot one row per control, found by object name with findChild, so a
// renamed control fails its row instead of crashing. Slots that test visibility or focus use
// ShownWindow; the others build a TfrmCarga on the stack. Qt Test runs private slots in
// declaration order, which is what keeps windowFontEverywhere from leaking its application-wide
// fonts into earlier slots.
class TestJanela : public QObject {
  Q_OBJECT

 private slots:
  void windowFrame();
  void controlsAtTheirPlaces_data();
  void controlsAtTheirPlaces();
  void texts_data();
  void texts();
  void fontsAndColours();
  void startingState();
  void algorithmList();
  void tabOrder();
  void tabLeavesTheLog();
  void pictures();
  void driveChoiceMovesTheFolderList();
  void confereHashButton();
  void windowFontEverywhere();  // last: it changes the application's fonts
};

void TestJanela::windowFrame() {
  ShownWindow window;
  QCOMPARE(window->windowTitle(), QStringLiteral(" Validação de Arquivos "));
  QCOMPARE(window->size(), QSize(902, 701));
  // Resizable from there: it may grow, and lose height down to its minimum.
  QCOMPARE(window->minimumSize(), QSize(902, TfrmCarga::kMinimumClientHeight));
  // Only a lower bound is checked: any maximum larger than the starting size in both directions
  // passes, Qt's unbounded default included.
  QVERIFY(window->maximumSize().width() > 902 && window->maximumSize().height() > 701);
  QCOMPARE(window->palette().color(QPalette::Window), QColor(204, 204, 204));
  // Panel2 is compared on its own because a child widget can carry a palette different from its
  // window's.
  QCOMPARE(window->Panel2->palette().color(QPalette::Window), QColor(204, 204, 204));
}

void TestJanela::controlsAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");  // width or height 0: sized to its text
  const std::vector<std::pair<const char*, QRect>> places = {
      {"Image1", {7, 6, 78, 86}},
      {"Label5", {93, 7, 0, 0}},
      {"Label6", {93, 25, 0, 0}},
      {"Label1", {93, 44, 0, 0}},
      {"Label8", {93, 62, 0, 0}},
      {"Shape4", {4, 99, 216, 35}},
      {"Panel2", {6, 101, 212, 31}},
      {"Shape1", {203, 112, 654, 9}},
      {"Shape2", {31, 113, 3, 453}},
      {"Shape3", {39, 125, 3, 441}},
      {"GroupBox4", {46, 139, 763, 430}},
      {"RxLabel2", {0, 687, 902, 14}},
      {"Label2", {130, 17, 0, 0}},
      {"edtNrCaso", {188, 17, 250, 21}},
      {"Label4", {508, 17, 0, 0}},
      {"edtNrBanco", {574, 17, 180, 21}},
      {"btnAbreTodos", {12, 47, 110, 35}},
      {"btnAbreUm", {12, 87, 110, 35}},
      {"btnGeraResult", {12, 127, 110, 35}},
      {"btnLimpaTela", {12, 167, 110, 35}},
      {"Label3", {131, 47, 0, 0}},
      {"FEdit", {187, 47, 568, 21}},
      {"Label14", {187, 71, 0, 0}},
      {"lblTotReg", {287, 72, 0, 0}},
      {"DriveComboBox1", {128, 103, 199, 19}},
      {"dlb1", {336, 103, 234, 157}},
      {"Label15", {129, 134, 0, 0}},
      {"cbHash", {131, 150, 196, 21}},
      {"G", {8, 209, 320, 53}},
      {"Label16", {579, 103, 0, 0}},
      {"Label17", {579, 144, 0, 0}},
      {"Label18", {579, 184, 0, 0}},
      {"Label19", {579, 223, 0, 0}},
      {"Label20", {675, 103, 0, 0}},
      {"Label21", {675, 144, 0, 0}},
      {"Label22", {675, 184, 0, 0}},
      {"Label23", {665, 223, 0, 0}},
      {"Edit1", {579, 116, 80, 21}},
      {"Edit2", {579, 157, 80, 21}},
      {"Edit3", {579, 197, 80, 21}},
      {"Edit4", {579, 237, 80, 21}},
      {"Edit5", {675, 116, 80, 21}},
      {"Edit6", {675, 157, 80, 21}},
      {"Edit7", {675, 197, 80, 21}},
      {"Edit8", {675, 237, 80, 21}},
      {"redtResultado", {7, 265, 749, 160}},
  };
  // Each row is named after its control, so a failure report names the control at fault.
  for (const auto& [name, place] : places) QTest::newRow(name) << QString::fromLatin1(name) << place;
}

void TestJanela::controlsAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  // Positions and sizes come from the geometry set at construction, so this slot needs no shown
  // window.
  TfrmCarga window;
  const auto* control = window.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->pos(), place.topLeft());
  // Only the width is tested for zero. Every text-sized row has both width and height 0, e.g.
  // Label5 {93, 7, 0, 0} compares only its position (93, 7).
  if (place.width() > 0) QCOMPARE(control->size(), place.size());
  // These twelve names are the controls placed straight on the window; every other row must be a
  // child of GroupBox4. Positions are relative to the parent, so moving a control to the other
  // container fails here even with unchanged coordinates.
  const bool onWindow = QStringList{"Image1", "Label5", "Label6", "Label1", "Label8",    "Shape4",
                                    "Panel2", "Shape1", "Shape2", "Shape3", "GroupBox4", "RxLabel2"}
                            .contains(name);
  QCOMPARE(control->parentWidget(), onWindow ? static_cast<QWidget*>(&window) : window.GroupBox4);
}

void TestJanela::texts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  // The ampersand marks the mnemonic letter, so "&Caso" gives Alt+C and each text check also pins
  // that shortcut.
  const std::vector<std::pair<const char*, QString>> texts = {
      {"Label2", QStringLiteral("N.º &Caso:")},
      {"Label4", QStringLiteral("N.º &Banco:")},
      {"btnAbreTodos", QStringLiteral("&Abre Arquivos")},
      {"btnAbreUm", QStringLiteral("Abre Arquiv&o")},
      {"btnGeraResult", QStringLiteral("&Resultado")},
      {"btnLimpaTela", QStringLiteral("&Limpa Tela")},
      {"Label3", QStringLiteral("Ar&quivo:")},
      {"Label14", QStringLiteral("Total de Linhas:")},
      {"lblTotReg", QStringLiteral("0")},
      {"Label15", QStringLiteral("&Hash:")},
      {"Label16", QStringLiteral("Quantidade A")},
      {"Label19", QStringLiteral("Quantidade E")},
      {"Label20", QStringLiteral("Quantidade I")},
      {"Label23", QStringLiteral("Quantidade Y")},
      {"RxLabel2", QStringLiteral("Versão 2007.1   (Abril 2007) .")},
  };
  for (const auto& [name, text] : texts) QTest::newRow(name) << QString::fromLatin1(name) << text;
}

void TestJanela::texts() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  TfrmCarga window;
  const QObject* control = window.findChild<QObject*>(name);
  QVERIFY(control != nullptr);
  // Read through the "text" property so labels, buttons and line edits are compared alike; a
  // control without that property yields an empty string and fails.
  QCOMPARE(control->property("text").toString(), text);
  // Panel2's caption comes from its own Caption() accessor rather than a text property, and is
  // checked in every row.
  QCOMPARE(window.Panel2->Caption(), QStringLiteral("Carga"));
}

void TestJanela::fontsAndColours() {
  TfrmCarga window;
  const QFont group = window.GroupBox4->font();
  // pixelSize() returns -1 for a font given in points, so this also requires the group font to be
  // set in pixels.
  QCOMPARE(group.pixelSize(), 11);
  QVERIFY(group.bold());
  QCOMPARE(window.edtNrCaso->font(), group);
  QCOMPARE(window.Label2->palette().color(QPalette::WindowText), validador::ui::kNavy);
  QCOMPARE(window.edtNrCaso->palette().color(QPalette::Text), validador::ui::kNavy);
  for (QLabel* heading : {window.Label5, window.Label6, window.Label1, window.Label8}) {
    QCOMPARE(heading->font().pixelSize(), 11);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), validador::ui::kNavy);
  }
  // QFontInfo describes the font the system actually matched, so pitch and weight are checked
  // after substitution, not as requested.
  const QFontInfo carga(window.Panel2->font());
  QVERIFY(carga.fixedPitch());
  QVERIFY(carga.bold());
  QCOMPARE(window.Panel2->font().pixelSize(), 13);
  QCOMPARE(window.Panel2->palette().color(QPalette::WindowText), validador::ui::kNavy);
  QCOMPARE(window.RxLabel2->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  QCOMPARE(window.RxLabel2->palette().color(QPalette::WindowText), validador::ui::kNavy);
  QVERIFY(QFontInfo(window.Memo2->font()).fixedPitch());
  QCOMPARE(window.Shape4->Fill(), QColor(Qt::white));
  QCOMPARE(window.Shape4->Frame(), QColor(0, 0, 160));
  QCOMPARE(window.Shape4->FrameWidth(), 2);
  QCOMPARE(window.Shape1->Fill(), validador::ui::kNavy);
  QVERIFY(window.redtResultado->font().bold());
  QCOMPARE(window.redtResultado->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestJanela::startingState() {
  ShownWindow window;
  QVERIFY(!window->Label14->isVisible());
  QVERIFY(!window->lblTotReg->isVisible());
  QVERIFY(!window->Memo2->isVisible());
  QCOMPARE(window->G->value(), 0);
  QCOMPARE(window->G->text(), QStringLiteral("0%"));
  QVERIFY(window->FEdit->isReadOnly());
  for (QLineEdit* box : window->Edit) QVERIFY(box->isReadOnly() && box->text().isEmpty());
  QVERIFY(!window->redtResultado->isReadOnly());
  QCOMPARE(window->edtNrBanco->maxLength(), 3);
  QVERIFY(window->edtNrCaso->text().isEmpty());
  // The engine's log counter starts at 0, so creating and showing the window writes no log line.
  QCOMPARE(window->Engine().Log.ContadorLinhasLog(), 0);
}

void TestJanela::algorithmList() {
  TfrmCarga window;
  QStringList names;
  for (int i = 0; i < window.cbHash->count(); ++i) names << window.cbHash->itemText(i);
  QCOMPARE(names, (QStringList{"haval", "md4", "md5", "ripemd128", "ripemd160", "sha1", "sha256", "sha384",
                               "sha512", "tiger"}));
  QVERIFY(window.cbHash->isEditable());
  // With no current item (index -1) an editable combo box reports its editor's text, so "Método
  // hash..." is text in the editor and not one of the ten list entries.
  QCOMPARE(window.cbHash->currentIndex(), -1);
  QCOMPARE(window.cbHash->currentText(), QStringLiteral("Método hash..."));
}

void TestJanela::tabOrder() {
  ShownWindow window;
  window->activateWindow();
  // Key presses move focus only in an active window, so Tab is sent after activation has been
  // confirmed.
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->edtNrCaso->setFocus();
  QStringList visited{QApplication::focusWidget()->objectName()};
  // btnCarregar joins the cycle only when visible. stops counts Tab presses after the first name,
  // so with 11 stops the 12 names visited end back at edtNrCaso, matching the expected list.
  const int stops = window->btnCarregar->isVisible() ? 12 : 11;
  for (int i = 1; i <= stops; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QStringList expected{"edtNrCaso",     "edtNrBanco",    "btnAbreTodos",   "btnAbreUm",
                       "btnGeraResult", "dlb1",          "DriveComboBox1", "btnLimpaTela",
                       "cbHash",        "redtResultado", "btnConfereHash"};
  if (window->btnCarregar->isVisible()) expected << QStringLiteral("btnCarregar");
  expected << QStringLiteral("edtNrCaso");  // and round again
  QCOMPARE(visited, expected);
}

// Tab leaves the log like any field; Ctrl+Tab types a tab into it.
void TestJanela::tabLeavesTheLog() {
  ShownWindow window;
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->redtResultado->setFocus();
  // Ctrl+Tab goes first and must insert a tab while focus stays put; the plain Tab after it must
  // move focus to btnConfereHash and leave the text at that single tab.
  QTest::keyClick(window->redtResultado, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(window->redtResultado->toPlainText(), QStringLiteral("\t"));
  QCOMPARE(QApplication::focusWidget(), window->redtResultado);
  QTest::keyClick(window->redtResultado, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), window->btnConfereHash);
  QCOMPARE(window->redtResultado->toPlainText(), QStringLiteral("\t"));
}

void TestJanela::pictures() {
  TfrmCarga window;
  QCOMPARE(window.Image1->pixmap().size(), QSize(78, 86));  // a JPEG: the image plugin is there
  for (QPushButton* button : {window.btnAbreTodos, window.btnAbreUm, window.btnGeraResult}) {
    QVERIFY(!button->icon().isNull());
    const QImage normal = button->icon().pixmap(20, 20, QIcon::Normal).toImage();
    const QImage disabled = button->icon().pixmap(20, 20, QIcon::Disabled).toImage();
    // Normal and disabled pixmaps must differ, so each of these icons needs a distinct disabled
    // appearance.
    QVERIFY(normal != disabled);
  }
  // Limpa Tela is the only one of the four commands here without a picture.
  QVERIFY(window.btnLimpaTela->icon().isNull());
}

void TestJanela::driveChoiceMovesTheFolderList() {
  TfrmCarga window;
  const QStringList drives = window.DriveComboBox1->Drives();
  // The file system's root: "/", or the system drive ("C:/") on Windows.
  const QString root = QDir::rootPath();
  QVERIFY2(drives.contains(root), qPrintable(drives.join(QLatin1Char(' '))));
  // RootOf returns the mount containing the path: "/media/usb/pasta" lies under both "/" and
  // "/media/usb", and "/media/usb" comes back; "/media/usb2" is not taken as inside "/media/usb"
  // although it starts with that text.
  QCOMPARE(validador::ui::TDriveComboBox::RootOf(QStringLiteral("/media/usb/pasta"),
                                                 {"/", "/media/usb", "/media/usb2"}),
           QStringLiteral("/media/usb"));
  QCOMPARE(validador::ui::TDriveComboBox::RootOf(QStringLiteral("/media/usb2"),
                                                 {"/", "/media/usb", "/media/usb2"}),
           QStringLiteral("/media/usb2"));
  // Before any drive is chosen, the folder list starts at the process's working directory.
  QCOMPARE(window.dlb1->Directory(), QDir::currentPath());

  // Rows hold the root path as item data, found with findData, while their shown text uses native
  // separators.
  const int rootRow = window.DriveComboBox1->findData(root);
  QVERIFY(rootRow >= 0);
  // Shown with the system's separators: "C:\" on Windows.
  QCOMPARE(window.DriveComboBox1->itemText(rootRow), QDir::toNativeSeparators(root));
  window.DriveComboBox1->setCurrentIndex(rootRow);
  // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
  // is emitted by hand to drive the folder-list change.
  emit window.DriveComboBox1->activated(rootRow);

  QCOMPARE(window.dlb1->Directory(), root);
  // The highlighted row must follow the drive change too, not only the list's directory.
  QCOMPARE(window.dlb1->currentIndex().data(QFileSystemModel::FilePathRole).toString(), root);
}

// The fifth command stands under the algorithm box it uses, above the gauge, in the group's
// font, with a picture like the others; it comes after the log in the tab order, last but
// "Carregar", so Shift+Tab from the case number reaches it.
void TestJanela::confereHashButton() {
  ShownWindow window;
  QPushButton* button = window->findChild<QPushButton*>(QStringLiteral("btnConfereHash"));
  QVERIFY(button != nullptr);
  QCOMPARE(button->parentWidget(), window->GroupBox4);
  // Same x and width as cbHash (131, 196). cbHash ends at y 170 (150 + 21 - 1) and the button's
  // bottom is 204 (175 + 30 - 1), below which G starts at 209.
  QCOMPARE(button->geometry(), QRect(131, 175, 196, 30));
  QCOMPARE(button->text(), QStringLiteral("Con&fere Hash"));
  QCOMPARE(button->font(), window->GroupBox4->font());
  QVERIFY(button->isVisible() && button->isEnabled());
  QVERIFY(window->cbHash->geometry().bottom() < button->geometry().top());
  QVERIFY(button->geometry().bottom() < window->G->geometry().top());
  const QImage normal = button->icon().pixmap(20, 20, QIcon::Normal).toImage();
  const QImage disabled = button->icon().pixmap(20, 20, QIcon::Disabled).toImage();
  QVERIFY(!normal.isNull());
  QVERIFY(normal != disabled);

  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&*window));
  window->edtNrCaso->setFocus();
  QTest::keyClick(window->edtNrCaso, Qt::Key_Backtab);
  if (window->btnCarregar->isVisible()) {  // "Carregar", where the build loads, is the last stop
    QCOMPARE(QApplication::focusWidget(), window->btnCarregar);
    QTest::keyClick(window->btnCarregar, Qt::Key_Backtab);
  }
  QCOMPARE(QApplication::focusWidget(), button);
}

// The preview's tool bar, tooltips, tables, menus and message boxes take the main
// window's face, whatever the system proposes for them (under Wine: a serif).
void TestJanela::windowFontEverywhere() {
  validador::ui::UseWindowFontEverywhere();
  const QFontInfo expected(validador::ui::MsSansSerif(11));
  QToolButton toolButton;
  QTableView table;
  QMenu menu;
  QMessageBox box;
  // Widgets are never shown; their font() is read directly. The header is checked separately from
  // its table.
  QWidget* const shown[] = {&toolButton, &table, table.horizontalHeader(), &menu, &box};
  for (QWidget* widget : shown) {
    const QFontInfo info(widget->font());
    QCOMPARE(info.family(), expected.family());
    QCOMPARE(info.pixelSize(), 11);
    // The style hint catches a serif fallback even when the family name matches.
    QVERIFY(info.styleHint() != QFont::Serif);
  }
  // Tooltip text has no widget here, so its font is read from QToolTip::font().
  QCOMPARE(QFontInfo(QToolTip::font()).family(), expected.family());
}

// QTEST_MAIN creates the QApplication these widgets need and runs the slots in declaration order.
QTEST_MAIN(TestJanela)
#include "TfrmCargaJanelaTest.moc"
