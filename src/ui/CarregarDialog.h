#pragma once
// The question "Carregar" asks before it loads the chosen folder into a database: a SQLite
// file (proposed as "<caso>.sqlite" in the folder the last load used) or a PostgreSQL
// server (host, port, database, user, and a password asked each time, never stored), and
// whether the lines with no fault are loaded even when the check finds faults.

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace validador::ui {

struct CarregarChoice {
  QString target;  // a SQLite file, or a postgresql:// URI (with the password, if typed)
  bool partial = false;
  bool replace = false;
};

class CarregarDialog : public QDialog {
  Q_OBJECT

 public:
  // `caseNumber` names the proposed SQLite file.
  explicit CarregarDialog(const QString& caseNumber = QString(), QWidget* parent = nullptr);

  // Asks with this dialog; nothing when the user cancels. The folder and the server's
  // fields (not the password) are remembered for the next time.
  static std::optional<CarregarChoice> Ask(QWidget* parent, const QString& caseNumber);

  CarregarChoice Choice() const;
  void accept() override;

  QRadioButton* rbSqlite = nullptr;
  QLineEdit* edtArquivo = nullptr;
  QPushButton* btnProcurar = nullptr;
  QRadioButton* rbPostgres = nullptr;
  QLineEdit* edtServidor = nullptr;
  QLineEdit* edtPorta = nullptr;
  QLineEdit* edtBanco = nullptr;
  QLineEdit* edtUsuario = nullptr;
  QLineEdit* edtSenha = nullptr;
  QCheckBox* chkComErros = nullptr;
  QCheckBox* chkSubstitui = nullptr;
  QLabel* lblAviso = nullptr;
  QPushButton* btnCarregar = nullptr;

 private:
  void ShowEngine();
  void Remember() const;
};

}  // namespace validador::ui
