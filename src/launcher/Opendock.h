#pragma once

// Opendock: the small launcher library the program loads from its Data folder.
extern "C" {
// Version of the library's interface.
int OpendockVersion();
}
