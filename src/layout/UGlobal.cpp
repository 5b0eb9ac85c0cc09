/*
 * Answers the catalogue's questions by indexing the compile-time texts with the record type, and
 * splits a list into owned strings at run time. The catalogue object holds no data of its own:
 * Instance hands out one function-local static, and every accessor reads the same array.
 */
#include "layout/UGlobal.h"

#include <array>

#include "layout/CatalogueTexts.h"

namespace validador {
namespace {

const catalogue::CatalogueTexts& LayoutOf(RecordTypeIndex type) {
  return catalogue::kCatalogueTexts[static_cast<std::size_t>(type)];
}

}  // namespace

const LayoutCatalogue& LayoutCatalogue::Instance() {
  static const LayoutCatalogue catalogue;
  return catalogue;
}

int LayoutCatalogue::QtdeCampos(RecordTypeIndex type) const { return LayoutOf(type).qtdeCampos; }

std::string_view LayoutCatalogue::NomeTabela(RecordTypeIndex type) const { return LayoutOf(type).nomeTabela; }

std::string_view LayoutCatalogue::ListaCampos(RecordTypeIndex type) const {
  return LayoutOf(type).listaCampos;
}

std::string_view LayoutCatalogue::ListaTipos(RecordTypeIndex type) const { return LayoutOf(type).listaTipos; }

std::string_view LayoutCatalogue::ListaTamanhos(RecordTypeIndex type) const {
  return LayoutOf(type).listaTamanhos;
}

char LayoutCatalogue::LetraTipo(RecordTypeIndex type) const { return LayoutOf(type).letraTipo; }

std::string_view LayoutCatalogue::NomeArquivo(RecordTypeIndex type) const {
  return LayoutOf(type).nomeArquivo;
}

// When count exceeds the items, the text left after the last comma is empty, so "1,3,4," with
// count 4 gives "1", "3", "4" and ""; a count of zero or less gives an empty vector.
std::vector<std::string> SplitLayoutList(std::string_view list, int count) {
  std::vector<std::string> items;
  items.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  std::string_view rest = list;
  for (int k = 0; k < count; ++k) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
      items.emplace_back(rest);
      rest = {};
    } else {
      items.emplace_back(rest.substr(0, comma));
      rest.remove_prefix(comma + 1);
    }
  }
  return items;
}

}  // namespace validador
