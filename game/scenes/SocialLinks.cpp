/*
 * Picks each page's address when it is asked for, reading the environment on every call, so a
 * variable set later in the run still counts.
 */
#include "game/scenes/SocialLinks.h"

#include <cstdlib>

namespace jq {

namespace {

std::string from_environment(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    return v && *v ? std::string(v) : std::string(fallback);
}

}  // namespace

std::string facebook_link() { return from_environment(kFacebookLinkVariable, kDefaultFacebookLink); }
std::string instagram_link() { return from_environment(kInstagramLinkVariable, kDefaultInstagramLink); }

}  // namespace jq
