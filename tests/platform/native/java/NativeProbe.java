package zan.test;

// Stand-in for a platform class, with one member per kind of call the
// bridge makes, plus members that fail in the ways a real class can.
public final class NativeProbe {
    private static final NativeProbe instance = new NativeProbe();
    private static final StringBuilder log = new StringBuilder();

    public static NativeProbe Instance() {
        log.append("Instance;");
        return instance;
    }
    public static NativeProbe Nothing() { return null; }
    public static void reset() { log.setLength(0); }
    public static String log() { return log.toString(); }
    public static String nullText() { return null; }
    public static void staticFails() { throw new UnsupportedOperationException("static failure"); }

    public boolean yes() { log.append("yes;"); return true; }
    public boolean no() { log.append("no;"); return false; }
    public boolean fails() { throw new IllegalStateException("probe failure"); }
    public void pair(int first, int second) { log.append("pair(" + first + "," + second + ");"); }
    public void pairFails(int first, int second) {
        throw new IllegalArgumentException("bad pair " + first + "," + second);
    }
}
