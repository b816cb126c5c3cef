#pragma once
// The fixed settings of the program, kept in one place: where players write to.
// (The how-to page's paths are set by the build; see HowTo.cpp.)

// Shown on the About box's mail line ("Email: " + address) and opened as a
// mailto: link from there.
inline constexpr char SUPPORT_MAIL_ADDRESS[] = "help@voskel.example";
