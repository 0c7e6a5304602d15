/*
 * Hashes text by handing it whole to the engine's SHA-256 digest.
 */
#include "services/analytics/SHA256Util.h"

#include "platform/io/Digest.h"

namespace Halvorn::Analytics {

std::string SHA256Util::Hash(const std::string& value) { return engine::Digest::Sha256Hex(value); }

}  // namespace Halvorn::Analytics
