// stb_truetype's implementation, compiled once for the whole game (Debian's libstb-dev header).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
