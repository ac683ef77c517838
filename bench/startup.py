#!/usr/bin/env python3
"""Start-up benchmark: time from process start to the main window's first paint, splash included.

Pagelor is started with --quit-when-idle; it shows its splash as on any start, and once the main
window has painted for the first time it prints the wall-clock time of that paint, the time its
windows were created, and its peak resident memory, then quits. Runs under Xvfb when there is no
display, in the build tree with private config and data folders. Where it may (root, chrt), the
program and the virtual display run at real-time priority, so other work on the machine does not
decide the figure. A desktop session has a message bus, which the program's accessibility bridge
connects to at start-up; without one the bus library tries to launch one first, so the benchmark
gives the program a session bus of its own where there is none (--no-bus measures without). With
--trace the program marks its start-up steps (PAGELOR_STARTUP_TRACE) and
the benchmark prints the median time of each mark after the process started.
"""
import os, shutil, statistics, subprocess, sys, tempfile, time

RUNS = 15

def realtime():
    if os.geteuid() != 0 or not shutil.which("chrt"):
        return []
    probe = subprocess.run(["chrt", "-f", "50", "true"], capture_output=True)
    return ["chrt", "-f", "50"] if probe.returncode == 0 else []

def main():
    args = sys.argv[1:]
    trace = "--trace" in args
    with_bus = "--no-bus" not in args
    args = [a for a in args if a not in ("--trace", "--no-bus")]
    prog = os.path.abspath(args[0] if args else "build-bench/Pagelor")
    env = dict(os.environ)
    if trace:
        env["PAGELOR_STARTUP_TRACE"] = "1"
    rt = realtime()
    xvfb = bus = None
    if not env.get("DISPLAY"):
        # -noreset: an X server that resets after its last client left makes the next client wait
        # for the reset, which no start on a desktop pays. -displayfd: the first free display.
        xvfb = subprocess.Popen(rt + ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp",
                                      "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DISPLAY"] = ":" + xvfb.stdout.readline().strip()
    if with_bus and not env.get("DBUS_SESSION_BUS_ADDRESS") and shutil.which("dbus-daemon"):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    cfg = tempfile.mkdtemp(prefix="pagelor-bench-")
    env["XDG_CONFIG_HOME"] = cfg
    env["XDG_DATA_HOME"] = os.path.join(cfg, "data")
    runtime = os.path.join(cfg, "runtime"); os.makedirs(runtime, mode=0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    painted, created, rss, marks = [], [], [], []
    try:
        for i in range(RUNS + 1):
            time.sleep(0.1)  # a display given from outside may still be resetting after the last run
            t0 = time.time() * 1000.0
            out = subprocess.run(rt + [prog, "--quit-when-idle"], env=env, capture_output=True, text=True, timeout=60)
            line = [l for l in out.stdout.splitlines() if l.startswith("painted-at-ms")]
            if not line:
                print("start-up run failed:", out.stderr[-2000:]); sys.exit(1)
            parts = line[0].split()
            if i == 0:
                continue  # warm the file cache
            painted.append(float(parts[1]) - t0)
            created.append(float(parts[3]) - t0)
            rss.append(int(parts[5]))
            marks.append([(float(l.split(" ", 2)[1]) - t0, l.split(" ", 2)[2])
                          for l in out.stderr.splitlines() if l.startswith("startup-trace ")])
    finally:
        for p in (xvfb, bus):
            if p:
                p.terminate()
        shutil.rmtree(cfg, ignore_errors=True)
    print(f"startup to the main window's first paint (splash included): median {statistics.median(painted):.1f} ms, "
          f"min {min(painted):.1f} ms, max {max(painted):.1f} ms over {RUNS} runs; windows created at "
          f"{statistics.median(created):.1f} ms median; peak RSS median {statistics.median(rss)/1024:.1f} MB"
          + ("; real-time priority" if rt else "") + ("; session bus" if env.get("DBUS_SESSION_BUS_ADDRESS") else ""))
    if trace:
        names = [m[1] for m in marks[0]]
        same = [m for m in marks if [x[1] for x in m] == names]
        for k, name in enumerate(names):
            print(f"{statistics.median(m[k][0] for m in same):8.1f} ms  {name}")
        print(f"{statistics.median(painted):8.1f} ms  first paint")

if __name__ == "__main__":
    main()
