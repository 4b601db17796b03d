#pragma once
// The paginated report on paper: each page of the pagination painted through
// a QPainter on any paged device (the PDF writer of the batch command and of
// "Exportar PDF...", the printer and the preview). Texts stay text, so the
// PDF can be searched and selected; pictures are placed at their own
// resolution and the diagrams are drawn as lines on the page itself, so both
// stay sharp at any print resolution.
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "analysis/modelo.h"
#include "project/cores.h"
#include "report/paginacao.h"
#include "report/relatorio.h"

class QPagedPaintDevice;

namespace galeria::ui {

// The report's A4 portrait page with no printer margins: the report places
// everything itself, from the paper's corner.
QPageLayout layoutPaginaRelatorio(const TPaginaRelatorio& pagina = {});

class TPintorRelatorio {
 public:
  // Reads the pictures from pastaPrograma/Figuras; the report, the model and
  // the colours must outlive the painter.
  TPintorRelatorio(const TRelatorio& relatorio, std::filesystem::path pastaPrograma,
                   const TModeloEF& modelo, const TCores& cores);

  int numeroPaginas() const { return static_cast<int>(paginas_.size()); }

  // Every page on a device whose page layout is layoutPaginaRelatorio(), the
  // pages after the first started with newPage(). False when no painter
  // could be started on the device.
  bool pintar(QPagedPaintDevice& dispositivo);
  // One page (0-based) on a painter active on such a device.
  void pintarPagina(QPainter& pintor, int indice);

  // The picture files that were missing or unreadable (their boxes stay
  // blank), each named once.
  const std::vector<std::string>& figurasAusentes() const { return ausentes_; }

 private:
  const TRelatorio& relatorio_;
  std::filesystem::path pastaPrograma_;
  const TModeloEF& modelo_;
  const TCores& cores_;
  std::vector<TPaginaMontada> paginas_;
  std::map<std::string, QImage> figuras_;  // by file name, read once per painter
  std::vector<std::string> ausentes_;

  friend class TPinturaPagina;
  const QImage& figura(const TItemFigura& item);
};

}  // namespace galeria::ui
