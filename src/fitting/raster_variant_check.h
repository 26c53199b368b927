#pragma once

#include <string>
#include <vector>

#include "fitting/raster_image.h"
#include "fitting/variant_check.h"

namespace vorerudiv {

/// The generator's check of its variants: the project's rasterizer draws the part and the
/// variant with the variant's covered side sealed (see sealBoxes) from every view of
/// checkViews(), and every pixel must show the same colour at the same depth (pixels where
/// rounded coordinates may tip the balance left aside, see RasterImage::unsure). The whole part
/// is drawn at a pixel size that resolves the narrowest face the two draw differently, up to a
/// limit; faces narrower than that are then looked at in close-ups at the size they need, the
/// raster taking in just the place where they lie.
class RasterVariantCheck : public VariantCheck {
 public:
  /// Empty, or "N pixels seen from VIEW" (and " close up on faces W wide near X Y Z") for the
  /// first view where the two differ. Raises NotAnalysable "too fine to verify" when a close-up
  /// would need more pixels than a raster may have or a variant more close-ups than allowed,
  /// and the library's errors for the variant's sub-files.
  std::string refusal(PartLibrary& library, const PlacedNode& part, const PartAnalysis& analysis,
                      const BoxVariant& variant) override;
};

}  // namespace vorerudiv
