/*
 * Asks SDL for the user's languages and joins language and country with a hyphen, as in "en-US".
 */
#include <SDL.h>

#include "platform/sdk/DeviceLocale.h"

namespace sdk {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  for (SDL_Locale* l = list; l && l->language; ++l)
    out.push_back(l->country ? std::string(l->language) + "-" + l->country : l->language);
  SDL_free(list);
  return out;
}

}  // namespace sdk
