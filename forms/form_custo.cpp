#include "forms/form_custo.h"

namespace galeria {

TFormCusto TFormCusto::abrir(TDocumento& documento) {
  TFormCusto f(documento);
  f.caixas_ = f.instantaneo_ = documento.configuracao().precos;
  f.titulo_ = tituloCusto(documento.projeto().Geometria.comprimento);
  f.avisoAbertura_ = f.calcular();
  return f;
}

std::optional<TAviso> TFormCusto::verificar(TValoresPrecos& valores) {
  const TVerificacaoPrecos v = verificarPrecosCusto(caixas_);
  if (!v.aceitos) return TAviso{{v.mensagem}, focoCusto(v.campo)};
  caixas_ = v.caixas;
  valores = v.valores;
  return std::nullopt;
}

std::optional<TAviso> TFormCusto::calcular() {
  TValoresPrecos valores;
  if (auto aviso = verificar(valores)) return aviso;
  TResultadoCusto r = documento_.custo(valores);
  // Quantities that cannot be computed (no concrete, numbers beyond range)
  // leave the previous results on show and say why.
  if (!r.valido) return TAviso{{r.mensagem}, 0};
  resultado_ = std::move(r);
  return std::nullopt;
}

std::optional<TAviso> TFormCusto::confirmar() {
  TValoresPrecos valores;
  if (auto aviso = verificar(valores)) return aviso;
  documento_.configuracao().precos = caixas_;
  // The document's own studies cost with the prices last accepted here.
  documento_.definirPrecos(valores);
  return std::nullopt;
}

}  // namespace galeria
