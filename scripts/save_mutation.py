#!/usr/bin/env python3
"""A seeded run of damaged saves through a load and the days after it.

Makes a career save (career --save), then damaged copies of it: a few bytes
changed in the player records, club records, loans, injuries, bids,
fixtures, counts and block lengths, as a disk fault or a hand edit leaves
them. Each copy is loaded by the career tool and played on for some days
with the world checked every day (career --load ... --check --days D), and
the run is put in one of four classes:

  refused   the load refused the save with a message
  clean     the save loaded and the days after kept every rule
  broke     the save loaded and then a rule of the world broke
  ended     the program ended otherwise (a fatal exit, a signal, a
            sanitizer's report, a hang)

It prints one line per copy that broke a rule or ended the program, then

  mutation mutants=N refused=R clean=C broke=B ended=E

and exits 1 when any copy broke a rule or ended the program.

  save_mutation.py --career build/career --work /tmp/mut [--count 500]
                   [--seed 1] [--days 30] [--jobs 3] [--base FILE]...

--base takes a save to damage, a .../SaveData/save<N> with its perm<N>
beside it; given more than once, the copies take turns. Without it the run
makes two in WORK/base: country 0 at the end of its first season (save1)
and in the middle of its second (save0, 150 days on: cup ties, loans,
injuries and bids under way). The same seed always makes the same copies.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import struct
import subprocess
import sys

HEADER = 16
TRAILER = 8

# Blocks of the game file.
B_DIVISION_ORDER = 0
B_DIVISION_TABLE = 1
B_DAY_OF_SEASON = 20
B_POSTDATE = 23
B_SEASON_COUNTER = 30
B_PLAYER_COUNT = 35
B_PLAYER_TOTAL = 36
B_FIXTURES = 38
B_CLUB_RECORDS = 39
B_PLAYER_RECORDS = 40
B_LOANS = 41
B_PATIENTS = 42
B_BID_INFOS = 43
B_RESERVES = 44
B_CLUB_SLOTS = 45
B_CLUB_BIDS = 46
B_VIEWED_CLUB = 47
B_TRANSFER_LOG = 51
B_DIVISION_LISTS = 65
B_CONTRACTS = 67
B_TRANSFER_INDEX = 70
# Blocks of the permanent file.
P_IDENTITIES = 5
P_MINOR_CLUBS = 7

PLAYER_SIZE = 56
CLUB_SIZE = 4562
FIXTURE_SIZE = 204
PAIR_DIGEST_AT = 144  # in block 1, after the division table's rows


def parse(data):
    """The offsets and sizes of the container's blocks."""
    count = struct.unpack_from("<h", data, 12)[0]
    blocks = []
    at = HEADER
    for _ in range(count):
        size = struct.unpack_from("<i", data, at)[0]
        blocks.append((at + 4, size))
        at += 4 + size
    return blocks


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def perm_digest(perm):
    blocks = parse(perm)
    image = b"".join(perm[at:at + size] for at, size in blocks)
    digest = fnv1a64(image)
    return digest - 1 if digest == 0xFFFFFFFFFFFFFFFF else digest


class Mutator:
    """Damages a copy of the pair in one of the ways a disk or an editor does."""

    def __init__(self, game, perm):
        self.game0 = game
        self.perm0 = perm
        self.gb = parse(game)
        self.pb = parse(perm)
        self.players = struct.unpack_from("<h", game, self.gb[B_PLAYER_COUNT][0])[0]

    def word_at(self, buf, block, offset):
        return struct.unpack_from("<h", buf, self.gb[block][0] + offset)[0]

    def mutate(self, rng):
        game = bytearray(self.game0)
        perm = bytearray(self.perm0)
        kinds = [
            (self.player_field, 6), (self.player_bytes, 4), (self.player_copy, 1), (self.club_bytes, 2),
            (self.club_slots, 1), (self.list_entry, 5), (self.club_bid, 2), (self.fixture, 3), (self.counts, 2),
            (self.lengths, 1), (self.division, 2), (self.misc_block, 2), (self.minor_club, 1), (self.reserve, 1),
            (self.fixture_side, 1),
        ]
        total = sum(w for _, w in kinds)
        what = []
        for _ in range(rng.choice([1, 1, 2, 3])):
            pick = rng.randrange(total)
            for fn, w in kinds:
                if pick < w:
                    what.append(fn(rng, game, perm))
                    break
                pick -= w
        if perm != self.perm0:
            # A hand edit of both files: the game file names the edited one.
            at = self.gb[B_DIVISION_TABLE][0] + PAIR_DIGEST_AT
            struct.pack_into("<Q", game, at, perm_digest(perm))
        return bytes(game), bytes(perm), "; ".join(what)

    # ---- the kinds of damage ----

    def player_at(self, rng):
        p = rng.randrange(self.players)
        return p, self.gb[B_PLAYER_RECORDS][0] + p * PLAYER_SIZE

    def player_field(self, rng, game, perm):
        p, at = self.player_at(rng)
        field = rng.choice(["loan", "injured", "club", "shirt", "position", "manager"])
        if field == "loan":
            game[at + 36] ^= 0x10
        elif field == "injured":
            game[at + 36] ^= 0x80
        elif field == "club":
            club = rng.choice([rng.randrange(250), rng.randrange(256), -1, 252, 254, 255, rng.randrange(-300, 32767)])
            struct.pack_into("<h", game, at + 32, club)
        elif field == "shirt":
            word = struct.unpack_from("<I", game, at + 28)[0]
            word = (word & ~(31 << 11)) | (rng.randrange(32) << 11)
            struct.pack_into("<I", game, at + 28, word)
        elif field == "position":
            word = struct.unpack_from("<I", game, at + 24)[0]
            word = (word & ~(15 << 18)) | (rng.randrange(16) << 18)
            struct.pack_into("<I", game, at + 24, word)
        else:
            game[at + 23] ^= 0x80
        return "player %d %s" % (p, field)

    def player_bytes(self, rng, game, perm):
        p, at = self.player_at(rng)
        n = rng.randrange(1, 4)
        off = rng.randrange(PLAYER_SIZE - n + 1)
        for i in range(n):
            game[at + off + i] = rng.randrange(256)
        return "player %d bytes %d+%d" % (p, off, n)

    def player_copy(self, rng, game, perm):
        p, at = self.player_at(rng)
        q, src = self.player_at(rng)
        game[at:at + PLAYER_SIZE] = game[src:src + PLAYER_SIZE]
        return "player %d copied over %d" % (q, p)

    def club_bytes(self, rng, game, perm):
        start, size = self.gb[B_CLUB_RECORDS]
        c = rng.randrange(size // CLUB_SIZE)
        off = rng.choice([0, 3, 28, 64, rng.randrange(CLUB_SIZE - 4)])
        n = rng.randrange(1, 4)
        for i in range(n):
            game[start + c * CLUB_SIZE + off + i] = rng.randrange(256)
        return "club record %d bytes %d+%d" % (c, off, n)

    def club_slots(self, rng, game, perm):
        start, _ = self.gb[B_CLUB_SLOTS]
        club = rng.randrange(250)
        entry = rng.choice([rng.randrange(114), rng.randrange(250, 390), -1, rng.randrange(-1000, 1000)])
        struct.pack_into("<h", game, start + 2 * club, entry)
        return "club slot %d entry %d" % (club, entry)

    def list_entry(self, rng, game, perm):
        block, size, name = rng.choice([(B_LOANS, 4, "loan"), (B_PATIENTS, 4, "injury"), (B_BID_INFOS, 3, "answer")])
        start, total = self.gb[block]
        used = [i for i in range(total // size) if struct.unpack_from("<h", game, start + i * size)[0] != -1]
        i = rng.choice(used) if used and rng.random() < 0.7 else rng.randrange(total // size)
        at = start + i * size
        choice = rng.randrange(4)
        if choice == 0:
            struct.pack_into("<h", game, at, rng.choice([-1, rng.randrange(self.players), rng.randrange(-5, 30000)]))
        elif choice == 1:
            game[at + 2] = rng.randrange(256)
        elif choice == 2:
            game[at + size - 1] = rng.choice([0, 1, rng.randrange(256)])
        else:
            for k in range(size):
                game[at + k] = rng.randrange(256)
        return "%s entry %d kind %d" % (name, i, choice)

    def club_bid(self, rng, game, perm):
        start, total = self.gb[B_CLUB_BIDS]
        club = rng.randrange(total // 32)
        slot = rng.randrange(4)
        player = rng.choice([-1, rng.randrange(self.players), rng.randrange(-5, 30000)])
        struct.pack_into("<h", game, start + club * 32 + 2 * slot, player)
        return "club %d bid slot %d player %d" % (club, slot, player)

    def fixture(self, rng, game, perm):
        start, total = self.gb[B_FIXTURES]
        used = [n for n in range(total // FIXTURE_SIZE)
                if struct.unpack_from("<I", game, start + n * FIXTURE_SIZE)[0] & 0x1FF != 511]
        n = rng.choice(used) if used and rng.random() < 0.8 else rng.randrange(total // FIXTURE_SIZE)
        at = start + n * FIXTURE_SIZE
        choice = rng.randrange(5)
        if choice < 4:
            # the day, the competition, the home or the away club
            game[at + choice] = rng.randrange(256)
        else:
            off = rng.randrange(4, FIXTURE_SIZE)
            game[at + off] = rng.randrange(256)
        return "fixture %d kind %d" % (n, choice)

    def reserve(self, rng, game, perm):
        start, total = self.gb[B_RESERVES]
        i = rng.randrange(total // 10)
        at = start + i * 10
        choice = rng.randrange(3)
        if choice == 0:
            game[at] = rng.randrange(256)  # the club
        elif choice == 1:
            struct.pack_into("<h", game, at + 4, rng.choice([-1, rng.randrange(self.players), rng.randrange(-5, 30000)]))
        else:
            game[at + 6] = rng.randrange(4)  # in use, picked
        return "reserve slot %d kind %d" % (i, choice)

    def fixture_side(self, rng, game, perm):
        start, total = self.gb[B_FIXTURES]
        n = rng.randrange(total // FIXTURE_SIZE)
        entry = rng.randrange(32)
        at = start + n * FIXTURE_SIZE + 12 + entry * 6
        if rng.random() < 0.5:
            struct.pack_into("<h", game, at, rng.choice([-1, rng.randrange(self.players), rng.randrange(-5, 30000)]))
        else:
            game[at + rng.randrange(2, 6)] = rng.randrange(256)
        return "fixture %d side entry %d" % (n, entry)

    def counts(self, rng, game, perm):
        block = rng.choice([B_PLAYER_COUNT, B_PLAYER_TOTAL, B_DAY_OF_SEASON, B_POSTDATE, B_SEASON_COUNTER,
                            B_TRANSFER_INDEX, B_VIEWED_CLUB])
        at = self.gb[block][0]
        old = struct.unpack_from("<h", game, at)[0]
        new = rng.choice([old + 1, old - 1, old + rng.randrange(-50, 50), 0, -1, rng.randrange(-32768, 32768)])
        new = max(-32768, min(32767, new))
        struct.pack_into("<h", game, at, new)
        return "block %d word %d -> %d" % (block, old, new)

    def lengths(self, rng, game, perm):
        block = rng.randrange(len(self.gb))
        at = self.gb[block][0] - 4
        size = struct.unpack_from("<i", game, at)[0]
        struct.pack_into("<i", game, at, size + rng.choice([-1, 1, -2, 2, 256, -size]))
        return "block %d size word" % block

    def division(self, rng, game, perm):
        block = rng.choice([B_DIVISION_ORDER, B_DIVISION_TABLE, B_DIVISION_LISTS])
        start, size = self.gb[block]
        limit = 144 if block == B_DIVISION_TABLE else size
        off = rng.randrange(limit)
        game[start + off] = rng.randrange(256)
        return "block %d byte %d" % (block, off)

    def misc_block(self, rng, game, perm):
        block = rng.choice([B_RESERVES, B_TRANSFER_LOG, B_CONTRACTS, rng.randrange(len(self.gb))])
        start, size = self.gb[block]
        if size == 0:
            return "block %d empty" % block
        off = rng.randrange(size)
        game[start + off] = rng.randrange(256)
        return "block %d byte %d" % (block, off)

    def minor_club(self, rng, game, perm):
        start, size = self.pb[P_MINOR_CLUBS]
        off = rng.randrange(min(size, 1680))
        perm[start + off] = rng.randrange(256)
        return "minor club byte %d" % off


def classify(rc, out, err):
    if rc == 0 and "stopped after" in out and "AddressSanitizer" not in err and "runtime error" not in err:
        return "clean"
    if "runtime error" in err or "Sanitizer" in err:
        return "ended"
    if rc == 1 and "cannot load" in err:
        return "refused"
    if rc == 1 and "check failed" in out:
        return "broke"
    return "ended"


def run_one(args, index, slot, game, perm, what):
    folder = os.path.join(args.work, "m%04d" % index)
    save = os.path.join(folder, "SaveData")
    os.makedirs(save, exist_ok=True)
    with open(os.path.join(save, "save" + slot), "wb") as f:
        f.write(game)
    with open(os.path.join(save, "perm" + slot), "wb") as f:
        f.write(perm)
    cmd = [args.career, "--load", os.path.join(save, "save" + slot), "--check", "--quiet", "--days", str(args.days),
           "--seasons", "2"]
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, errors="replace", timeout=args.timeout)
        rc, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        rc, out, err = -999, "", "timed out"
    kind = classify(rc, out, err)
    if kind == "refused":
        message = err.strip().splitlines()[-1] if err.strip() else ""
    else:
        lines = [l for l in (out + err).splitlines() if l.strip()]
        message = " | ".join(lines[-2:])
    shutil.rmtree(folder, ignore_errors=True)
    return index, kind, rc, what, message


def make_bases(args):
    base = os.path.join(args.work, "base")
    saves = []
    for slot, extra in (("0", ["--seasons", "2", "--days", "150"]), ("1", ["--seasons", "1"])):
        save = os.path.join(base, "SaveData", "save" + slot)
        saves.append(save)
        if os.path.exists(save):
            continue
        cmd = [args.career, "--country", "0", "--club", "-1", "--seed", "1", "--quiet", "--save", base] + extra
        p = subprocess.run(cmd, capture_output=True, text=True)
        if p.returncode != 0:
            sys.exit("save_mutation: the base career failed: %s" % p.stderr)
    return saves


def main():
    ap = argparse.ArgumentParser(description="Damaged saves through a load and the days after it.")
    ap.add_argument("--career", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--base", action="append")
    ap.add_argument("--count", type=int, default=500)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--days", type=int, default=30)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--timeout", type=int, default=300)
    ap.add_argument("--verbose", action="store_true", help="one line for every copy")
    args = ap.parse_args()
    args.career = os.path.abspath(args.career)
    args.work = os.path.abspath(args.work)
    os.makedirs(args.work, exist_ok=True)
    saves = [os.path.abspath(b) for b in args.base] if args.base else make_bases(args)
    mutators = []
    for save in saves:
        folder, name = os.path.split(save)
        if not name.startswith("save"):
            sys.exit("save_mutation: --base wants a .../SaveData/save<N>, not %s" % save)
        slot = name[4:]
        with open(save, "rb") as f:
            game = f.read()
        with open(os.path.join(folder, "perm" + slot), "rb") as f:
            perm = f.read()
        mutators.append((slot, Mutator(game, perm)))

    rng = random.Random(args.seed)
    mutants = []
    for i in range(args.count):
        slot, mutator = mutators[i % len(mutators)]
        mutants.append((slot,) + mutator.mutate(rng))
    counts = {"refused": 0, "clean": 0, "broke": 0, "ended": 0}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, args, i, slot, g, p, w) for i, (slot, g, p, w) in enumerate(mutants)]
        for fut in concurrent.futures.as_completed(futures):
            index, kind, rc, what, message = fut.result()
            counts[kind] += 1
            if kind in ("broke", "ended") or args.verbose:
                print("mutant %d %s rc=%d [%s] %s" % (index, kind, rc, what, message), flush=True)
    print("mutation mutants=%d refused=%d clean=%d broke=%d ended=%d" %
          (args.count, counts["refused"], counts["clean"], counts["broke"], counts["ended"]), flush=True)
    return 1 if counts["broke"] or counts["ended"] else 0


if __name__ == "__main__":
    sys.exit(main())
