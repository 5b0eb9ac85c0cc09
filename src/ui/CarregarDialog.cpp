#include "ui/CarregarDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#ifdef VALIDADOR_HAS_LOAD
#include "load/LoadDatabase.h"
#endif

namespace validador::ui {
namespace {

constexpr int kDialogWidth = 480;

// Keys of the user's settings, all under "carga/"; the constructor reads them and Remember writes
// them.
const QString kFolder = QStringLiteral("carga/pasta");
const QString kEngine = QStringLiteral("carga/postgresql");
const QString kHost = QStringLiteral("carga/servidor");
const QString kPort = QStringLiteral("carga/porta");
const QString kDatabase = QStringLiteral("carga/banco");
const QString kUser = QStringLiteral("carga/usuario");

// Each call opens the same user-scope INI file, because the organization and application names are
// fixed.
QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Validador"),
                   QStringLiteral("validador"));
}

// A case number as a file name: what a file name cannot hold becomes "_".
QString FileNameOf(const QString& caseNumber) {
  // The name is trimmed first; for example " 12/34 " becomes "12_34.sqlite", and a blank case
  // number gives "carga.sqlite".
  QString name = caseNumber.trimmed();
  for (QChar& c : name) {
    if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
  }
  return (name.isEmpty() ? QStringLiteral("carga") : name) + QStringLiteral(".sqlite");
}

// Where the SQLite file is proposed: the folder the last load used, else the documents
// folder, else the home folder; always one that exists.
QString ProposedFolder(const QSettings& settings) {
  // The remembered folder is tried before the documents folder; an empty or vanished folder is
  // skipped.
  for (const QString& folder : {settings.value(kFolder).toString(),
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

// Whether this build loads into PostgreSQL (libpq); the Windows build loads into SQLite only.
bool PostgresOffered() {
#ifdef VALIDADOR_HAS_LOAD
  return load::PostgresAvailable();
#else
  return false;
#endif
}

// Percent-encodes one URI part so that '@', ':', '/' or '?' typed in a field cannot change the
// URI's structure; for example "a@b" becomes "a%40b".
QString Encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

CarregarDialog::CarregarDialog(const QString& caseNumber, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Carregar"));
  const QSettings settings = Settings();
  auto* layout = new QVBoxLayout(this);
  auto* about =
      new QLabel(QStringLiteral("Verifica a pasta escolhida e carrega os seus arquivos num banco de dados, "
                                "numa só transação."),
                 this);
  about->setWordWrap(true);
  layout->addWidget(about);

  rbSqlite = new QRadioButton(QStringLiteral("Arquivo &SQLite"), this);
  layout->addWidget(rbSqlite);
  auto* fileRow = new QHBoxLayout;
  const QString folder = ProposedFolder(settings);
  // The proposed path is the chosen folder joined with FileNameOf(caseNumber), shown with native
  // separators.
  edtArquivo = new QLineEdit(QDir::toNativeSeparators(QDir(folder).filePath(FileNameOf(caseNumber))), this);
  btnProcurar = new QPushButton(QStringLiteral("Pr&ocurar…"), this);
  fileRow->addWidget(edtArquivo);
  fileRow->addWidget(btnProcurar);
  layout->addLayout(fileRow);

  rbPostgres = new QRadioButton(QStringLiteral("Servidor &PostgreSQL"), this);
  layout->addWidget(rbPostgres);
  auto* form = new QFormLayout;
  edtServidor = new QLineEdit(settings.value(kHost, QStringLiteral("localhost")).toString(), this);
  edtPorta = new QLineEdit(settings.value(kPort, QStringLiteral("5432")).toString(), this);
  // The validator still lets the field be empty; Choice then leaves the port out of the URI.
  edtPorta->setValidator(new QIntValidator(1, 65535, edtPorta));
  edtBanco = new QLineEdit(settings.value(kDatabase).toString(), this);
  edtUsuario = new QLineEdit(settings.value(kUser).toString(), this);
  // The password starts empty each time; neither the constructor nor Remember touches the settings
  // for it.
  edtSenha = new QLineEdit(this);
  edtSenha->setEchoMode(QLineEdit::Password);
  edtSenha->setPlaceholderText(QStringLiteral("não é guardada"));
  form->addRow(QStringLiteral("Ser&vidor:"), edtServidor);
  form->addRow(QStringLiteral("Por&ta:"), edtPorta);
  form->addRow(QStringLiteral("&Banco:"), edtBanco);
  form->addRow(QStringLiteral("&Usuário:"), edtUsuario);
  form->addRow(QStringLiteral("Se&nha:"), edtSenha);
  layout->addLayout(form);

  chkComErros =
      new QCheckBox(QStringLiteral("carregar mesmo com &erros (as linhas sem erro, e os erros)"), this);
  chkSubstitui = new QCheckBox(QStringLiteral("substitu&ir uma carga anterior desta entrega"), this);
  layout->addWidget(chkComErros);
  layout->addWidget(chkSubstitui);
  lblAviso = new QLabel(this);
  lblAviso->setWordWrap(true);
  lblAviso->hide();
  layout->addWidget(lblAviso);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnCarregar = buttons->button(QDialogButtonBox::Ok);
  btnCarregar->setText(QStringLiteral("&Carregar"));
  btnCarregar->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cance&lar"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &CarregarDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CarregarDialog::reject);
  // Both buttons belong to this dialog, so rbSqlite toggles whenever either one is picked.
  connect(rbSqlite, &QRadioButton::toggled, this, [this] { ShowEngine(); });
  connect(btnProcurar, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Arquivo SQLite"), edtArquivo->text(),
        QStringLiteral("Bancos SQLite (*.sqlite *.db)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) edtArquivo->setText(QDir::toNativeSeparators(chosen));
  });
  (settings.value(kEngine, false).toBool() && PostgresOffered() ? rbPostgres : rbSqlite)->setChecked(true);
  // The PostgreSQL button stays in the layout but disabled, with a label that says why.
  if (!PostgresOffered()) {
    rbPostgres->setEnabled(false);
    rbPostgres->setText(QStringLiteral("Servidor PostgreSQL (não disponível nesta versão)"));
  }
  // Needed because when rbPostgres is the one checked, rbSqlite never toggles and ShowEngine would
  // not have run.
  ShowEngine();
  setMinimumWidth(kDialogWidth);
}

void CarregarDialog::ShowEngine() {
  const bool sqlite = rbSqlite->isChecked();
  edtArquivo->setEnabled(sqlite);
  btnProcurar->setEnabled(sqlite);
  // The password field is enabled and disabled together with the server fields.
  for (QLineEdit* field : {edtServidor, edtPorta, edtBanco, edtUsuario, edtSenha}) field->setEnabled(!sqlite);
  (sqlite ? edtArquivo : edtServidor)->setFocus(Qt::OtherFocusReason);
}

// Both checkboxes are always carried; only the target depends on the engine.
CarregarChoice CarregarDialog::Choice() const {
  CarregarChoice choice;
  choice.partial = chkComErros->isChecked();
  choice.replace = chkSubstitui->isChecked();
  if (rbSqlite->isChecked()) {
    choice.target = QDir::fromNativeSeparators(edtArquivo->text().trimmed());
    return choice;
  }
  QString uri = QStringLiteral("postgresql://");
  if (!edtUsuario->text().isEmpty()) uri += Encoded(edtUsuario->text()) + QLatin1Char('@');
  uri += Encoded(edtServidor->text().trimmed());
  if (!edtPorta->text().isEmpty()) uri += QLatin1Char(':') + edtPorta->text();
  uri += QLatin1Char('/') + Encoded(edtBanco->text().trimmed());
  if (!edtSenha->text().isEmpty()) uri += QStringLiteral("?password=") + Encoded(edtSenha->text());
  choice.target = uri;
  return choice;
}

// Each engine has its own checks and at most one message applies. A failed check shows the message
// and leaves the dialog open.
void CarregarDialog::accept() {
  const bool sqlite = rbSqlite->isChecked();
  QString missing;
  const QString file = QDir::fromNativeSeparators(edtArquivo->text().trimmed());
  if (sqlite && file.isEmpty()) missing = QStringLiteral("Escolha o arquivo SQLite.");
  // A relative path is resolved against the current directory before its folder is tested.
  if (sqlite && !file.isEmpty() && !QFileInfo(file).absoluteDir().exists()) {
    missing = QStringLiteral("A pasta do arquivo não existe: ") +
              QDir::toNativeSeparators(QFileInfo(file).absolutePath());
  }
  if (!sqlite && edtBanco->text().trimmed().isEmpty()) missing = QStringLiteral("Informe o banco de dados.");
  if (!missing.isEmpty()) {
    lblAviso->setText(missing);
    lblAviso->show();
    return;
  }
  // Settings are written only after the checks pass, so a cancel or a refused input never changes
  // them.
  Remember();
  QDialog::accept();
}

void CarregarDialog::Remember() const {
  QSettings settings = Settings();
  settings.setValue(kEngine, rbPostgres->isChecked());
  if (rbSqlite->isChecked()) {
    // The file's folder is stored, not the file itself, for ProposedFolder next time.
    settings.setValue(kFolder,
                      QFileInfo(QDir::fromNativeSeparators(edtArquivo->text().trimmed())).absolutePath());
  } else {
    // The server fields are stored, but the password never is.
    settings.setValue(kHost, edtServidor->text().trimmed());
    settings.setValue(kPort, edtPorta->text());
    settings.setValue(kDatabase, edtBanco->text().trimmed());
    settings.setValue(kUser, edtUsuario->text());
  }
}

std::optional<CarregarChoice> CarregarDialog::Ask(QWidget* parent, const QString& caseNumber) {
  CarregarDialog dialog(caseNumber, parent);
  // Choice is read after exec returns, while the dialog object still exists.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace validador::ui
