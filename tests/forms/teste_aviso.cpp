/*
 * linhasDoPainel spreads up to three warning lines over three rows. One line goes in the middle;
 * two go top and bottom, keeping their text.
 */
#include <gtest/gtest.h>

#include "forms/aviso.h"

namespace galeria {
namespace {

using Painel = std::array<std::string, 3>;

TEST(Aviso, LinhasNoPainel) {
  EXPECT_EQ(linhasDoPainel({"um"}), (Painel{"", "um", ""}));
  EXPECT_EQ(linhasDoPainel({"alto", " baixo"}), (Painel{"alto", "", " baixo"}));
  EXPECT_EQ(linhasDoPainel({"a", "b", "c"}), (Painel{"a", "b", "c"}));
  EXPECT_EQ(linhasDoPainel({}), (Painel{"", "", ""}));
}

}  // namespace
}  // namespace galeria
