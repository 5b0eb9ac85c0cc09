/*
 * Shows an ErrorListing as a flat table. SetListing copies the listing and flattens each file's
 * rows into places_, one (file, row) pair per table row in file order, so that data, FileOf and
 * RowAt reach a fault by index. data answers the display, tooltip and sort roles, giving numbers
 * for sorting. ErrorListFilter sorts by that role and filters by comparing the displayed file and
 * rule text.
 */
#include "ui/ErrorListModel.h"

#include <QColor>

#include "qttexts/QtTexts.h"

namespace validador::ui {
namespace {

// Zero or a negative value shows as a blank cell; a line of 0, for example, shows nothing.
QString NumberOrEmpty(std::int64_t value) { return value > 0 ? QString::number(value) : QString(); }

// A count row's number, 0 included; nothing for the other rows (which sort first).
QVariant CountOrEmpty(const std::optional<std::int64_t>& value, int role) {
  // An absent value sorts as -1, ahead of every count, 0 included.
  if (role == ErrorListModel::kSortRole) return static_cast<qlonglong>(value.value_or(-1));
  return value ? QString::number(*value) : QString();
}

}  // namespace

QString RuleInWords(validador::Regra regra) {
  switch (regra) {
    case validador::Regra::Arquivo: return QStringLiteral("arquivo inteiro");
    case validador::Regra::Codificacao: return QStringLiteral("codificação");
    case validador::Regra::Banco: return QStringLiteral("banco");
    case validador::Regra::Letra: return QStringLiteral("letra");
    case validador::Regra::Campos: return QStringLiteral("n.º de campos");
    case validador::Regra::Campo: break;
  }
  // Campo, and any value the switch does not list, falls through to "campo".
  return QStringLiteral("campo");
}

QString ListedFileName(const FileListing& file) {
  const QString name = FromPath(file.arquivo);
  return file.foraDoLog ? name + QStringLiteral(" (fora da verificação)") : name;
}

void ErrorListModel::SetListing(const ErrorListing& listing) {
  // The reset brackets the change so that views drop their old indexes before places_ is rebuilt.
  beginResetModel();
  listing_ = listing;
  places_.clear();
  for (std::size_t f = 0; f < listing_.Files().size(); ++f) {
    for (std::size_t r = 0; r < listing_.Files()[f].rows.size(); ++r) places_.push_back({f, r});
  }
  endResetModel();
}

const FileListing& ErrorListModel::FileOf(int row) const {
  // There is no range check; `row` must be below rowCount.
  return listing_.Files()[places_[static_cast<std::size_t>(row)].file];
}

const ListingRow& ErrorListModel::RowAt(int row) const {
  const Place& place = places_[static_cast<std::size_t>(row)];
  return listing_.Files()[place.file].rows[place.row];
}

int ErrorListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

int ErrorListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant ErrorListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The faults of a file the check never reached are greyed: the log says nothing of them.
  if (role == Qt::ForegroundRole && FileOf(index.row()).foraDoLog) return QColor(Qt::darkGray);
  // The tooltip shows the same text as the cell.
  if (role != Qt::DisplayRole && role != kSortRole && role != Qt::ToolTipRole) return {};
  const ListingRow& row = RowAt(index.row());
  switch (index.column()) {
    case Arquivo: return ListedFileName(FileOf(index.row()));
    case Linha:
      if (role == kSortRole) return static_cast<qlonglong>(row.linha);
      return NumberOrEmpty(row.linha);
    case Regra: return RuleInWords(row.regra);
    case Coluna:
      if (role == kSortRole) return row.coluna;
      return NumberOrEmpty(row.coluna);
    case Campo: return FromCp1252(row.campo);
    case Mensagem: return FromCp1252(row.mensagem);
    // An ellipsis marks a value that the listing cut.
    case Valor: return FromCp1252(row.valor) + (row.valorCortado ? QStringLiteral("…") : QString());
    case Esperado: return CountOrEmpty(row.esperado, role);
    case Encontrado: return CountOrEmpty(row.encontrado, role);
    default: return {};
  }
}

QVariant ErrorListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  static const char* const names[ColumnCount] = {"arquivo",  "linha", "regra",    "coluna",    "campo",
                                                 "mensagem", "valor", "esperado", "encontrado"};
  // A section outside the nine columns gives an empty variant.
  return section >= 0 && section < ColumnCount ? QString::fromLatin1(names[section]) : QVariant();
}

ErrorListFilter::ErrorListFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  // Text columns return the same string for kSortRole, so they sort as text, while numeric columns
  // sort as numbers.
  setSortRole(ErrorListModel::kSortRole);
}

void ErrorListFilter::SetFile(const QString& file) {
  file_ = file;
  invalidateFilter();
}

void ErrorListFilter::SetRule(const QString& rule) {
  rule_ = rule;
  invalidateFilter();
}

bool ErrorListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel* model = sourceModel();
  const auto text = [&](int column) {
    // Compares display text, so a file choice must use ListedFileName's form, note included, and a
    // rule choice must use RuleInWords.
    return model->index(sourceRow, column, sourceParent).data().toString();
  };
  return (file_.isEmpty() || text(ErrorListModel::Arquivo) == file_) &&
         (rule_.isEmpty() || text(ErrorListModel::Regra) == rule_);
}

}  // namespace validador::ui
