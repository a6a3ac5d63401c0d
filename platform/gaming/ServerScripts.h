// The server-side scripts: each runs atomically on the server, so a check and the write it
// guards cannot be split by another program.
#pragma once

namespace gaming {

// Marks: a token is never stored or shown; its SHA-1 (40 hex digits) stands for it in the slot
// hash, the alive key and the frames, so a reader cannot learn another player's token.

// Only the keys a script writes are its KEYS: a server that gives each slot a user checks read and
// write access on every declared key, and the keys it only reads (the game, the chat, the other
// slots' streams) come as names among the ARGV, within the game's hash tag.

// KEYS slot, alive, arrivals; ARGV token, time-to-live ms, slot, game, chat, frames 0-7.
// {1, mark, late, arrival id, last chat id, then per stream: last id, its mark, its number}
// or {0, why}.
inline constexpr const char* kJoinScript = R"lua(
local mark = redis.sha1hex(ARGV[1])
local st = redis.call('HGET', ARGV[4], 'state')
if st ~= 'open' and st ~= 'running' then return {0, 'game not open'} end
if redis.call('HGET', KEYS[1], 'token') ~= mark then return {0, 'wrong token'} end
if not redis.call('SET', KEYS[2], mark, 'NX', 'PX', ARGV[2]) then return {0, 'slot taken'} end
local late, arrival = 0, '0-0'
if st == 'running' then
  late = 1
  arrival = redis.call('XADD', KEYS[3], 'MAXLEN', '~', '1000', '*', 'slot', ARGV[3], 'mark', mark)
end
redis.call('HSET', KEYS[1], 'late', late)
local out = {1, mark, late, arrival}
local c = redis.call('XREVRANGE', ARGV[5], '+', '-', 'COUNT', 1)
out[5] = c[1] and c[1][1] or '0-0'
for i = 6, 13 do
  local e = redis.call('XREVRANGE', ARGV[i], '+', '-', 'COUNT', 1)
  local id, t, n = '0-0', '', ''
  if e[1] then
    id = e[1][1]
    local f = e[1][2]
    for j = 1, #f - 1, 2 do
      if f[j] == 't' then t = f[j + 1] elseif f[j] == 'n' then n = f[j + 1] end
    end
  end
  out[#out + 1] = id
  out[#out + 1] = t
  out[#out + 1] = n
end
return out
)lua";

// KEYS alive; ARGV mark, time-to-live ms: renews the own alive key while it still holds the mark.
inline constexpr const char* kRenewScript = R"lua(
if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('PEXPIRE', KEYS[1], ARGV[2]) end
return 0
)lua";

// KEYS alive; ARGV mark: deletes the own alive key, never a newer occupant's.
inline constexpr const char* kReleaseScript = R"lua(
if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('DEL', KEYS[1]) end
return 0
)lua";

// KEYS slot, alive; ARGV token, kind, folder, relaunch, game: {result, why}.
inline constexpr const char* kValidateScript = R"lua(
local g = redis.call('HMGET', ARGV[5], 'kind', 'state')
if not g[2] then return {-1, 'no such game'} end
if g[2] == 'closed' then return {-2, 'game closed'} end
if g[1] ~= ARGV[2] then return {-1, 'another game'} end
if redis.call('HGET', KEYS[1], 'token') ~= redis.sha1hex(ARGV[1]) then return {-1, 'wrong token'} end
if redis.call('EXISTS', KEYS[2]) == 1 then return {-1, 'slot in use'} end
redis.call('HSET', KEYS[1], 'folder', ARGV[3], 'relaunch', ARGV[4])
return {1, 'ok'}
)lua";

// KEYS buffer, slot; ARGV offset, data, written: a buffer write and the note of which write of the
// program it was, in one step, so a program that lost its connection knows whether it ran.
inline constexpr const char* kBufferWriteScript = R"lua(
redis.call('SETRANGE', KEYS[1], ARGV[1], ARGV[2])
redis.call('HSET', KEYS[2], 'written', ARGV[3])
return 1
)lua";

// ARGV text: its mark.
inline constexpr const char* kMarkScript = "return redis.sha1hex(ARGV[1])";

}  // namespace gaming
