#!/usr/bin/python3
"""Walks a table completely with python3-dbfread, reading every field of every
record, and prints the seconds it took (the engine benchmark compares with it)."""
import sys
import time

from dbfread import DBF

start = time.perf_counter()
rows = 0
for record in DBF(sys.argv[1], encoding='latin-1', load=False):
    for value in record.values():
        pass
    rows += 1
elapsed = time.perf_counter() - start
print(f"{rows} {elapsed:.6f}")
