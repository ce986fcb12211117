#!/usr/bin/env python3
"""Long careers in every country, judged as a football fan would judge them.

Runs `career --check --quiet` for each game country and seed, for a number of
seasons, and reads its per-season summary lines. For each country it prints
one row of figures over all seeds and seasons, and then every season that
falls outside what a living football world looks like:

  age       the mean age of the league's players, within 1.5 years of season 1's
  retired   no season with more than three times season 1's retirements
  changes   a manager sacked or resigning in at least two seasons of three (a
            manager who leaves for another club's job resigns his own: the
            game logs it so, and it counts here)
  vacancy   no post without a manager for more than 120 days
  reds      players sent off in the background matches, 0.08-0.25 a match
  cards     players booked, 2.5-4.5 a match
  moves     transfers per league club of the country, 2-10 a season

Exit code 0 when every run stayed clean and every figure holds, 1 otherwise.

  scripts/long_careers.py --career build/career [--seasons 20] [--seeds 1,2,3]
                          [--countries 0-8] [--jobs 8] [--out DIR]
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys

LINE = re.compile(r"^(summary|clubsim) season=(\d+) (.*)$")


def parse_countries(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def run_one(career, country, seed, seasons, out_dir):
    cmd = [career, "--country", str(country), "--club", "-1", "--seed", str(seed), "--seasons", str(seasons),
           "--check", "--quiet"]
    proc = subprocess.run(cmd, capture_output=True, text=True)
    if out_dir:
        with open(os.path.join(out_dir, f"career_c{country}_s{seed}.txt"), "w") as f:
            f.write(proc.stdout)
    seasons_seen = {}
    failure = None
    for line in proc.stdout.splitlines():
        if line.startswith("check failed"):
            failure = line
        m = LINE.match(line)
        if not m:
            continue
        fields = dict(kv.split("=", 1) for kv in m.group(3).split() if "=" in kv)
        seasons_seen.setdefault(int(m.group(2)), {}).update(fields)
    if proc.returncode != 0 and failure is None:
        failure = f"exit code {proc.returncode}: {proc.stderr.strip()[-300:]}"
    return country, seed, seasons_seen, failure


def figures(s):
    matches = max(int(s["matches"]), 1)
    clubs = max(int(s.get("league_clubs", "0")), 1)
    return {
        "age": float(s["mean_age"]),
        "retired": int(s["retired"]),
        "changes": int(s["sacked"]) + int(s["resigned"]) + int(s.get("poached", "0")),
        "vacancy": int(s["longest_vacancy"]),
        "reds": int(s["sent_off"]) / matches,
        "cards": int(s["bookings"]) / matches,
        "moves": int(s["transfers"]) / clubs,
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--career", default="build/career")
    ap.add_argument("--seasons", type=int, default=20)
    ap.add_argument("--seeds", default="1,2,3")
    ap.add_argument("--countries", default="0-8")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--out", default="")
    a = ap.parse_args()
    if a.out:
        os.makedirs(a.out, exist_ok=True)
    seeds = [int(x) for x in a.seeds.split(",")]
    countries = parse_countries(a.countries)
    runs = [(c, s) for c in countries for s in seeds]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(run_one, a.career, c, s, a.seasons, a.out) for c, s in runs]
        for f in concurrent.futures.as_completed(futures):
            country, seed, seasons, failure = f.result()
            results[(country, seed)] = (seasons, failure)

    bad = []
    print("country  age(min-max, s1)   retired(s1, max)  change-seasons  vacancy(max)  reds/match   cards/match  "
          "moves/club")
    for country in countries:
        ages, rets, changes, vacs, reds, cards, moves = [], [], [], [], [], [], []
        change_seasons = played = 0
        for seed in seeds:
            seasons, failure = results[(country, seed)]
            if failure:
                bad.append(f"country {country} seed {seed}: {failure}")
            if len(seasons) < a.seasons:
                bad.append(f"country {country} seed {seed}: only {len(seasons)} of {a.seasons} seasons")
            if not seasons:
                continue
            first = figures(seasons[min(seasons)])
            for n in sorted(seasons):
                f = figures(seasons[n])
                where = f"country {country} seed {seed} season {n}"
                ages.append(f["age"])
                rets.append((first["retired"], f["retired"]))
                vacs.append(f["vacancy"])
                reds.append(f["reds"])
                cards.append(f["cards"])
                moves.append(f["moves"])
                played += 1
                if f["changes"] > 0:
                    change_seasons += 1
                if abs(f["age"] - first["age"]) > 1.5:
                    bad.append(f"{where}: mean age {f['age']:.1f} against {first['age']:.1f} in season 1")
                if f["retired"] > 3 * max(first["retired"], 1):
                    bad.append(f"{where}: {f['retired']} retired against {first['retired']} in season 1")
                if f["vacancy"] > 120:
                    bad.append(f"{where}: a post vacant for {f['vacancy']} days")
                if not 0.08 <= f["reds"] <= 0.25:
                    bad.append(f"{where}: {f['reds']:.3f} sent off a match")
                if not 2.5 <= f["cards"] <= 4.5:
                    bad.append(f"{where}: {f['cards']:.2f} booked a match")
                if not 2 <= f["moves"] <= 10:
                    bad.append(f"{where}: {f['moves']:.1f} transfers per league club")
        if played and change_seasons * 3 < played * 2:
            bad.append(f"country {country}: manager changes in only {change_seasons} of {played} seasons")
        if not played:
            continue
        s1 = sorted(set(r[0] for r in rets))
        print(f"{country:7d}  {min(ages):4.1f}-{max(ages):4.1f}          {'/'.join(map(str, s1)):>8s} {max(r[1] for r in rets):5d}"
              f"  {change_seasons:5d}/{played:<5d}      {max(vacs):6d}     {min(reds):.3f}-{max(reds):.3f}  "
              f"{min(cards):.2f}-{max(cards):.2f}   {min(moves):.1f}-{max(moves):.1f}")
    print(f"outside: {len(bad)}")
    for line in bad:
        print("  " + line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
