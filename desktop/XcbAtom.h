// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>
#include <cstdlib>
#include <memory>

namespace quartigiro {

// A reply from xcb: the caller owns it, and xcb allocates it with malloc().
struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// The atom named `name` on `connection`, made if the server has none of that name yet;
// XCB_ATOM_NONE when the server did not answer. Waits for the server's answer.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

}  // namespace quartigiro
