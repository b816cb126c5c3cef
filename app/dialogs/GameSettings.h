#pragma once
// The few fixed settings of the program, kept in one place: where players
// write to, and where the how-to page lives.

// Shown on the About box's mail line ("Email: " + address) and opened as a
// mailto: link from there.
inline constexpr char SUPPORT_MAIL_ADDRESS[] = "help@voskel.example";

// The how-to page is installed with the game, beside its other data:
// <prefix>/libexec/voskel-dorrin finds it in <prefix>/share/voskel-dorrin/.
// The path is taken from the executable's own folder.
inline constexpr char HOWTO_INSTALLED_PATH[] = "../share/voskel-dorrin/howto.html";

// A game run straight from its build folder has nothing installed yet and
// falls back to the page in the source tree. The build may name that folder;
// otherwise it is found from this header's own place in the tree.
#ifdef VD_SOURCE_RES_DIR
inline constexpr char HOWTO_SOURCE_PATH[] = VD_SOURCE_RES_DIR "/howto.html";
#else
inline constexpr char HOWTO_SOURCE_PATH[] = __FILE__ "/../../../res/howto.html";
#endif

// The caption of the program's own warning boxes.
inline constexpr char GAME_TITLE[] = "Voskel Dorrin";
