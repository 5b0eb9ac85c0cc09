#!/usr/bin/env python3
"""Times `validador-cli load` (check, digests, typed rows, indexes, one transaction) against
loading the same eight files with the databases' own importers, which check nothing and keep
every column as text: `sqlite3`'s `.import` into text tables, and `psql`'s `\\copy` into a
PostgreSQL server this script starts (initdb in a temporary folder, a Unix socket).
Runs alternate; prints medians, the ratio load / importer, and the load's peak resident
memory for each delivery size (memory should stay flat as the size grows).

Usage: bench/load-vs-import.py [--build build] [--runs 3] [--sizes 30,300] [--engines sqlite,postgres]
                               [--work /tmp/validador-bench]
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile

from benchlib import BANK, CASE, ROOT, delivery, timed


def fields_of(path):
    with open(path, "rb") as f:
        return f.readline().count(b"\t") + 1


def table_of(path):
    return "t_" + pathlib.Path(path).name.split("_")[0].lower()


class Postgres:
    """A server of the benchmark's own, on a Unix socket in a temporary folder."""

    def __init__(self):
        bins = sorted(pathlib.Path("/usr/lib/postgresql").glob("*/bin"))
        self.bin = bins[-1]
        self.folder = tempfile.mkdtemp(prefix="validador-bench-pg-")
        self.as_user = []
        if os.geteuid() == 0:
            shutil.chown(self.folder, "postgres", "postgres")
            self.as_user = ["runuser", "-u", "postgres", "--"]
        self.run([str(self.bin / "initdb"), "-D", f"{self.folder}/data", "-A", "trust", "-U", "postgres",
                  "-E", "UTF8", "--locale=C.UTF-8", "--no-sync"])
        self.run([str(self.bin / "pg_ctl"), "-D", f"{self.folder}/data", "-l", f"{self.folder}/log", "-w",
                  "-o", f"-c listen_addresses='' -k {self.folder}", "start"])

    def run(self, argv):
        subprocess.run(self.as_user + argv, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def uri(self, database):
        return f"postgresql:///{database}?host={self.folder}&user=postgres"

    def fresh(self, database):
        for sql in (f"DROP DATABASE IF EXISTS {database}", f"CREATE DATABASE {database}"):
            subprocess.run(["psql", "-q", self.uri("postgres"), "-c", sql], check=True, stdout=subprocess.DEVNULL)

    def stop(self):
        self.run([str(self.bin / "pg_ctl"), "-D", f"{self.folder}/data", "-m", "fast", "-w", "stop"])
        shutil.rmtree(self.folder, ignore_errors=True)


def sqlite_import(files, database):
    script = [".mode tabs"]
    for path in files:
        columns = ", ".join(f"c{i}" for i in range(fields_of(path)))
        script.append(f"CREATE TABLE {table_of(path)} ({columns});")
        script.append(f".import '{path}' {table_of(path)}")
    return ["sqlite3", str(database), *script]


def psql_copy(files, uri):
    commands = []
    for path in files:
        columns = ", ".join(f"c{i} text" for i in range(fields_of(path)))
        commands += ["-c", f"CREATE TABLE {table_of(path)} ({columns})",
                     "-c", f"\\copy {table_of(path)} FROM '{path}' WITH (ENCODING 'WIN1252')"]
    return ["psql", "-q", uri, "-v", "ON_ERROR_STOP=1", *commands]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--sizes", default="30,300")
    parser.add_argument("--engines", default="sqlite,postgres")
    parser.add_argument("--work", default="/tmp/validador-bench")
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    work = pathlib.Path(args.work)
    work.mkdir(parents=True, exist_ok=True)
    cli = str(build / "src" / "cli" / "validador-cli")
    engines = args.engines.split(",")
    server = Postgres() if "postgres" in engines else None
    print(f"{args.runs} alternating runs, {os.cpu_count()} processors")
    print("| delivery MiB | engine | load s | importer s | load / importer | load peak RSS MiB |")
    print("|---|---|---|---|---|---|")
    try:
        for size in (int(s) for s in args.sizes.split(",")):
            folder, files = delivery(build, work, size)
            files = [f for f in files if f.endswith(".txt")]
            total = sum(os.path.getsize(f) for f in files) / 2**20
            for engine in engines:
                ours, theirs, peaks = [], [], []
                for _ in range(args.runs):
                    if engine == "sqlite":
                        for name in ("load.sqlite", "import.sqlite"):
                            (work / name).unlink(missing_ok=True)
                        target, reference = str(work / "load.sqlite"), sqlite_import(files, work / "import.sqlite")
                    else:
                        server.fresh("carga")
                        server.fresh("importacao")
                        target, reference = server.uri("carga"), psql_copy(files, server.uri("importacao"))
                    seconds, peak = timed([cli, "load", str(folder), "--case", CASE, "--bank", BANK, "--db", target], quiet=True)
                    ours.append(seconds)
                    peaks.append(peak)
                    theirs.append(timed(reference, allowed=(0,))[0])
                load, importer = statistics.median(ours), statistics.median(theirs)
                print(f"| {total:.0f} | {engine} | {load:.2f} | {importer:.2f} | {load / importer:.2f} | "
                      f"{max(peaks):.1f} |", flush=True)
    finally:
        if server:
            server.stop()


if __name__ == "__main__":
    main()
