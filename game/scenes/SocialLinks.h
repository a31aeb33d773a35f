#pragma once
// The addresses of the studio's two social pages, opened by the lobby's link buttons.
// The defaults point at the project's own pages; the environment variables
// JAMOQUEST_LINK_FB and JAMOQUEST_LINK_IG replace them (a build for another publisher,
// or a test that wants its own address). An empty variable keeps the default.
#include <string>

namespace jq {

inline constexpr const char* kDefaultFacebookLink = "https://jamoquest.example/facebook";
inline constexpr const char* kDefaultInstagramLink = "https://jamoquest.example/instagram";
inline constexpr const char* kFacebookLinkVariable = "JAMOQUEST_LINK_FB";
inline constexpr const char* kInstagramLinkVariable = "JAMOQUEST_LINK_IG";

std::string facebook_link();
std::string instagram_link();

}  // namespace jq
