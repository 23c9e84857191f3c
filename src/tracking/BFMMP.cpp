/*
 * Drops the callback, so a plain `BFMMP` leads to no attribution report.
 */
#include "tracking/BFMMP.h"

namespace Brightfold::Attribution {

void BFMMP::CheckAndGetAttributionID(std::function<void(const std::string&)>) {}

}  // namespace Brightfold::Attribution
