// Writes w:listPicBullet: the pictures that list levels have for bullets.
#pragma once

namespace wordml {

class RXmlExportContext;

// Those that the export's lists have come upon, in the order of their numbers.
void ExportPicBullets(RXmlExportContext& context);

}  // namespace wordml
