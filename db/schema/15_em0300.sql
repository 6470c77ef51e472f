-- The electromagnetic field from 0 Hz to 300 GHz (factor 40010): the card row of a measurement,
-- its frequency components and their measuring points. Numbers are DOUBLE PRECISION; a NULL
-- number reads as 0.

-- One row per measurement, keyed by its PCzynSes ID: the measurement's 17 summary values (the
-- card calculation writes them, the entry panel reads and changes them). Zone codes 0 safe,
-- 1 hazard or intermediate, 2 dangerous; exposure codes 0 negligible, 1 admissible, 2 excessive,
-- 3 dangerous.
CREATE TABLE PEM0300 (
  ID              INTEGER NOT NULL,
  IDSESJAPOM      INTEGER,
  IDCZYNN         INTEGER NOT NULL,
  TYPCSTREF       SMALLINT,
  TYPKSTREF       SMALLINT,
  FWCSTREF        VARCHAR(64),
  FWKSTREF        VARCHAR(32),
  SYMCSTREF       VARCHAR(96),
  SYMKSTREF       VARCHAR(64),
  TYPCEKSP        SMALLINT,
  TYPKEKSP        SMALLINT,
  FWCRYZ          VARCHAR(64),
  FWKRYZ          VARCHAR(32),
  WARTWCRYZ       DOUBLE PRECISION,
  WARTWKRYZ       DOUBLE PRECISION,
  MAXWCPOLRYZ     VARCHAR(96),
  MAXWKPOLRYZ     VARCHAR(64),
  FEMAXIMP        VARCHAR(32),
  CZASPSTREF      DOUBLE PRECISION,
  TYPZRSTREF      SMALLINT,
  CONSTRAINT PK_PEM0300 PRIMARY KEY (ID),
  CONSTRAINT UQ_PEM0300 UNIQUE (IDSESJAPOM, IDCZYNN),
  CONSTRAINT FK_PEM0300_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);

-- The frequency components of a card (POMIARID 1, 2, 3 ...): the frequency in its unit, the
-- measured quantity and the units of its two values, the pulse data, and what the component's
-- calculation writes - zones, source symbols, greatest values at the work position (-1: none),
-- unit factors to V/m and A/m, the limits WE0..WE2 [V/m] and WH0..WH2 [A/m], the dose multiples
-- (-1: none) and the admissible pulse field [kV/m].
CREATE TABLE PEM0300P (
  ID              INTEGER NOT NULL,
  POMIARID        INTEGER NOT NULL,
  WARTFZM         DOUBLE PRECISION,
  PRZEDZFZM       VARCHAR(16),
  FZMJEDN         VARCHAR(3),
  WARTWIELK       VARCHAR(3),
  WART1JEDN       VARCHAR(7),
  WART2JEDN       VARCHAR(7),
  TYPPOLA         VARCHAR(1),
  WARTEMAXIMP     DOUBLE PRECISION,
  RODZCSTREF      SMALLINT,
  RODZKSTREF      SMALLINT,
  SYMCZRSTR       VARCHAR(64),
  SYMKZRSTR       VARCHAR(64),
  WART1MAX        DOUBLE PRECISION,
  WART2MAX        DOUBLE PRECISION,
  WART2MAXKON     DOUBLE PRECISION,
  POPRWART1       DOUBLE PRECISION,
  POPRWART2       DOUBLE PRECISION,
  WE0             DOUBLE PRECISION,
  WE1             DOUBLE PRECISION,
  WE2             DOUBLE PRECISION,
  WH0             DOUBLE PRECISION,
  WH1             DOUBLE PRECISION,
  WH2             DOUBLE PRECISION,
  KRDOZ1          DOUBLE PRECISION,
  KRDOZ2          DOUBLE PRECISION,
  KRDOZ2KON       DOUBLE PRECISION,
  WARTDOPEMAXIMP  DOUBLE PRECISION,
  CONSTRAINT PK_PEM0300P PRIMARY KEY (ID, POMIARID),
  CONSTRAINT FK_PEM0300P_Karta FOREIGN KEY (ID) REFERENCES PEM0300 (ID)
);

-- The measuring points of a component (NRPOM 1, 2, 3 ...): the point and source symbols, the
-- activity, the vertical's type ("SP" at the work position, "inny") and the exposed part ("ciało",
-- "kończyny"), the two values and their heights (-1: not measured / not given), the exposure time
-- [h] and the inputs of its conversion (operations, their duration and unit 0 [s], 1 [min],
-- 2 [godz], workers serving the device in turn).
CREATE TABLE PEM0300PP (
  ID              INTEGER NOT NULL,
  POMIARID        INTEGER NOT NULL,
  NRPOM           INTEGER NOT NULL,
  SYMBPNT         VARCHAR(2),
  CZYNNOSC        VARCHAR(75),
  SYMBZR          VARCHAR(10),
  PIONTYP         VARCHAR(5),
  CZESCCIALA      VARCHAR(8),
  WARTEZM         DOUBLE PRECISION,
  WYSEZM          DOUBLE PRECISION,
  WARTHZM         DOUBLE PRECISION,
  WYSHZM          DOUBLE PRECISION,
  CZASEKSP        DOUBLE PRECISION,
  ILOSCOPER       INTEGER,
  CZASOPER        DOUBLE PRECISION,
  JEDNCZASU       INTEGER,
  LICZPRAC        INTEGER,
  CONSTRAINT PK_PEM0300PP PRIMARY KEY (ID, POMIARID, NRPOM),
  CONSTRAINT FK_PEM0300PP_Skladowa FOREIGN KEY (ID, POMIARID) REFERENCES PEM0300P (ID, POMIARID)
);

-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PEM0300PP ADD CONSTRAINT FK_PEM0300PP_Karta FOREIGN KEY (ID) REFERENCES PEM0300 (ID);
