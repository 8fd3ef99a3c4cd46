#ifndef PORT_STEAMDECK_H
#define PORT_STEAMDECK_H

#ifdef __cplusplus
extern "C" {
#endif

/* The folder of the firmware identity files the machine is recognised by. */
#define PORT_DMI_ID_DIR "/sys/devices/virtual/dmi/id/"

/*
 * 1 on a Steam Deck (vendor "Valve", product "Jupiter" or "Galileo" in the
 * firmware identity files), else 0. Worked out once and kept for the life of
 * the process; unreadable files mean "not a Deck".
 */
int PortIsSteamDeck(void);

/*
 * The same check against the identity files in dir (a folder name ending in
 * "/"), without the cache. A null dir gives 0.
 */
int PortIsSteamDeckIn(const char *dir);

/*
 * 1 when GAMESCOPE_WAYLAND_DISPLAY is set and not empty (the desktop runs
 * under gamescope, as in Steam's Game Mode), else 0.
 */
int PortUnderGamescope(void);

#ifdef __cplusplus
}
#endif

#endif
