package com.tarnavelle.game;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** What the library has called, in order. */
public final class Calls {
    public static final List<String> ALL = new CopyOnWriteArrayList<>();

    /** Records the calling method with these arguments. */
    public static void record(Object... arguments) {
        StringBuilder line = new StringBuilder(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) line.append(' ').append(argument);
        ALL.add(line.toString());
    }

    public static long count(String start) {
        return ALL.stream().filter(line -> line.startsWith(start)).count();
    }
}
