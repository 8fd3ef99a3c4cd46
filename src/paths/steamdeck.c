#include "steamdeck.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Reads one identity file into buffer (64 bytes), trailing line feeds and
 * spaces stripped. */
static int ReadFirmwareString(const char *dir, const char *name, char *buffer)
{
    char path[64];
    int n = snprintf(path, sizeof path, "%s%s", dir, name);
    if (n < 0 || (size_t)n >= sizeof path)
        return 0;
    FILE *f = fopen(path, "rb");
    if (!f)
        return 0;
    size_t got = fread(buffer, 1, 63, f);
    fclose(f);
    while (got > 0 && (buffer[got - 1] == '\n' || buffer[got - 1] == ' '))
        --got;
    buffer[got] = '\0';
    return 1;
}

int PortIsSteamDeckIn(const char *dir)
{
    char vendor[64];
    char product[64];
    if (!dir || !ReadFirmwareString(dir, "sys_vendor", vendor) || !ReadFirmwareString(dir, "product_name", product))
        return 0;
    return strcmp(vendor, "Valve") == 0 && (strcmp(product, "Jupiter") == 0 || strcmp(product, "Galileo") == 0);
}

int PortIsSteamDeck(void)
{
    /* The one cached answer of the process; first asked on the GUI thread. */
    static int cached = -1;
    if (cached >= 0)
        return cached;
    cached = 0;
    cached = PortIsSteamDeckIn(PORT_DMI_ID_DIR);
    return cached;
}

int PortUnderGamescope(void)
{
    const char *v = getenv("GAMESCOPE_WAYLAND_DISPLAY");
    return v && *v;
}
