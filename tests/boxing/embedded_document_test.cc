/*
 * Builds a self-contained document from a loaded model and compares its whole text: first the
 * model's own lines, then a file section for each box variant it names that can be found. The
 * variants are written to the box folder of a temporary library and stay the same for all rows,
 * while the session gets a new model for each. Since the full text is compared, section order,
 * name spelling and CRLF line ends count too.
 */
#include "boxing/embedded_document.h"

#include "support/session_fixture.h"

namespace vorerudiv {
namespace {

class EmbeddedDocument : public testing::SessionTest {
 protected:
  // The name serves a model that has no file line of its own; one that opens with 0 FILE main.ldr
  // keeps that line and car.ldr does not appear.
  std::string embed(const std::string& model, const std::string& name = "car.ldr") {
    load(model);
    return embeddedDocument(fs, base(), session.document, name);
  }
};

TEST_F(EmbeddedDocument, ModelThenEachVariantItNames) {
  box("3001.dat", "0 full box\n4 16 0 0 0 1 0 0 1 1 0 0 1 0\n");
  box("T3001.dat", "0 studs covered\r\n");
  // The reference b\t3001.DAT has to reach T3001.dat in spite of its letter case, and the new
  // section is headed with the spelling of the reference.
  box("B3024.dat", "0 plate underside\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 b\\t3001.DAT\n");
  // This file is there to be found, so the row naming B\..\..\secret.dat can stay without a
  // section only through the rule on names.
  box("../../secret.dat", "0 outside the box folder\n");
  struct Row {
    const char* name;
    std::string model;
    std::string document;
  };
  const Row rows[] = {
      {"a model without a file line gets one", "0 car\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\n",
       "0 FILE car.ldr\r\n0 car\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\r\n"
       "0 FILE B\\3001.dat\r\n0 full box\r\n4 16 0 0 0 1 0 0 1 1 0 0 1 0\r\n"},
      {"each variant once, in the order first named, letter case aside",
       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\n1 4 0 -24 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\n"
       "1 4 0 -48 0 1 0 0 0 1 0 0 0 1 b\\t3001.DAT\n",
       "0 FILE car.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\r\n1 4 0 -24 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\r\n"
       "1 4 0 -48 0 1 0 0 0 1 0 0 0 1 b\\t3001.DAT\r\n"
       "0 FILE B\\T3001.dat\r\n0 studs covered\r\n"
       "0 FILE B\\3001.dat\r\n0 full box\r\n4 16 0 0 0 1 0 0 1 1 0 0 1 0\r\n"},
      {"a variant's own variants follow it", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\B3024.dat\n",
       "0 FILE car.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\B3024.dat\r\n"
       "0 FILE B\\B3024.dat\r\n0 plate underside\r\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 b\\t3001.DAT\r\n"
       "0 FILE b\\t3001.DAT\r\n0 studs covered\r\n"},
      {"missing variants, names leading out of the library and plain parts stay outside",
       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3002.dat\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\..\\..\\secret.dat\n"
       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n",
       "0 FILE car.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3002.dat\r\n"
       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\..\\..\\secret.dat\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"},
      {"a multi-part document keeps its first file and the variants it defines itself",
       "0 FILE main.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\n"
       "0 FILE B\\3001.dat\n0 own box\n",
       "0 FILE main.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\r\n"
       "0 FILE B\\3001.dat\r\n0 own box\r\n0 FILE B\\T3001.dat\r\n0 studs covered\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(embed(row.model), row.document);
  }
}

}  // namespace
}  // namespace vorerudiv
