#!/usr/bin/env python3
"""Times `validador-cli load` (check, digests, typed rows, indexes, one transaction) against
loading the same eight files with the databases' own importers, which check nothing and keep
every column as text: `sqlite3`'s `.import` into text tables, and `psql`'s `\\copy` into a
PostgreSQL server this script starts (initdb in a temporary folder, a Unix socket).
Also against the same importers given the load's own work and nothing else: the rows the load
wrote (dumped from its database once, as text), imported into the same tables, typed columns
and indexes as the load makes (their statements taken from its database), indexes last:
what the engine alone costs for those tables, with no check, digest or conversion.
Runs alternate; prints medians, the ratios load / importer, and the load's peak resident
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


RECORD_TABLES = ["a_cadastro_agencia", "b_cad_deposit_favorecidos", "c_cadastro_contas", "e_extrato_bancario",
                 "i_identifica_dados", "o_origem_destino_recursos", "t_cadastro_titulares", "y_observacoes"]


def sqlite_same_tables(loaded, dumps):
    """Dumps the rows of a load's SQLite database and returns a function making the sqlite3
    command that imports them into a new database with the load's tables and indexes."""
    def schema(kind):
        rows = subprocess.run(["sqlite3", str(loaded), f"SELECT sql FROM sqlite_master WHERE type = '{kind}' "
                               f"AND tbl_name IN ({', '.join(repr(t) for t in RECORD_TABLES)}) AND sql IS NOT NULL"],
                              check=True, capture_output=True, text=True).stdout
        return [line + ";" for line in rows.splitlines() if line]
    tables, indexes = schema("table"), schema("index")
    for table in RECORD_TABLES:
        with open(dumps / f"{table}.tsv", "wb") as out:
            subprocess.run(["sqlite3", "-batch", str(loaded), ".mode tabs", ".nullvalue ''",
                            f"SELECT * FROM \"{table}\""], check=True, stdout=out)

    def command(database):
        script = [".mode tabs", *tables]
        script += [f".import '{dumps / (table + '.tsv')}' {table}" for table in RECORD_TABLES]
        return ["sqlite3", str(database), *script, *indexes]
    return command


def postgres_same_tables(server, dumps):
    """As sqlite_same_tables, for the load's PostgreSQL database `carga`: its tables, the
    rows in COPY's own text format, then its indexes, all in one transaction."""
    def section(name):
        argv = ["pg_dump", "--schema-only", f"--section={name}", "--no-owner"]
        argv += [arg for table in RECORD_TABLES for arg in ("-t", table)]
        path = dumps / f"{name}.sql"
        subprocess.run(argv + ["-f", str(path), server.uri("carga")], check=True)
        return path
    before, after = section("pre-data"), section("post-data")
    for table in RECORD_TABLES:
        subprocess.run(["psql", "-q", server.uri("carga"), "-c", f"\\copy {table} TO '{dumps / (table + '.copy')}'"],
                       check=True, stdout=subprocess.DEVNULL)

    def command(uri):
        argv = ["psql", "-q", "-1", uri, "-v", "ON_ERROR_STOP=1", "-f", str(before)]
        for table in RECORD_TABLES:
            argv += ["-c", f"\\copy public.{table} FROM '{dumps / (table + '.copy')}'"]
        return argv + ["-f", str(after)]
    return command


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
    print("| delivery MiB | engine | load s | importer, text s | load / importer | importer, same tables s | "
          "load / same tables | load peak RSS MiB |")
    print("|---|---|---|---|---|---|---|---|")
    try:
        for size in (int(s) for s in args.sizes.split(",")):
            folder, files = delivery(build, work, size)
            files = [f for f in files if f.endswith(".txt")]
            total = sum(os.path.getsize(f) for f in files) / 2**20
            for engine in engines:
                ours, theirs, same, peaks = [], [], [], []
                same_tables = None
                dumps = pathlib.Path(tempfile.mkdtemp(prefix="validador-bench-dumps-", dir=work))
                for _ in range(args.runs):
                    if engine == "sqlite":
                        for name in ("load.sqlite", "import.sqlite", "same.sqlite"):
                            (work / name).unlink(missing_ok=True)
                        target, reference = str(work / "load.sqlite"), sqlite_import(files, work / "import.sqlite")
                    else:
                        for name in ("carga", "importacao", "mesmas"):
                            server.fresh(name)
                        target, reference = server.uri("carga"), psql_copy(files, server.uri("importacao"))
                    seconds, peak = timed([cli, "load", str(folder), "--case", CASE, "--bank", BANK, "--db", target], quiet=True)
                    ours.append(seconds)
                    peaks.append(peak)
                    theirs.append(timed(reference, allowed=(0,))[0])
                    if same_tables is None:
                        same_tables = (sqlite_same_tables(work / "load.sqlite", dumps) if engine == "sqlite"
                                       else postgres_same_tables(server, dumps))
                    same_target = work / "same.sqlite" if engine == "sqlite" else server.uri("mesmas")
                    same.append(timed(same_tables(same_target), allowed=(0,), quiet=True)[0])
                shutil.rmtree(dumps, ignore_errors=True)
                load, importer, alone = statistics.median(ours), statistics.median(theirs), statistics.median(same)
                print(f"| {total:.0f} | {engine} | {load:.2f} | {importer:.2f} | {load / importer:.2f} | {alone:.2f} | "
                      f"{load / alone:.2f} | {max(peaks):.1f} |", flush=True)
    finally:
        if server:
            server.stop()


if __name__ == "__main__":
    main()
