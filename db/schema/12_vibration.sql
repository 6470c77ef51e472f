-- The vibration family's measurement values: one row per measurement session and vibration
-- factor, keyed by the measurement's PCzynSes ID. The entry panel writes the plane, the crest
-- factor, the measured values, the limits, the card version, the action threshold, the daily
-- exposure, the uncertainty and the confidence statement; the card editors add the per-axis
-- results (AWEQX..AWEQZ, KX..KZ). Accelerations are m/s^2 in single precision; WERSJA is one
-- character holding the card version's digit.

-- Whole-body vibration (10200).
CREATE TABLE PDrgOgln (
  ID              INTEGER NOT NULL,
  IDSesjaPom      INTEGER NOT NULL,
  IDCzynn         INTEGER NOT NULL,
  PlaszDrgO       INTEGER,
  WspSzczOk       FLOAT,
  PrzyspDrgO      FLOAT,
  WartDopOK       FLOAT,
  WartDopOM       FLOAT,
  AWEQX           FLOAT,
  AWEQY           FLOAT,
  AWEQZ           FLOAT,
  KX              FLOAT,
  KY              FLOAT,
  KZ              FLOAT,
  Wersja          CHAR(1),
  PrzyspDrgO01    FLOAT,
  WartDopOK01     FLOAT,
  WartDopOM01     FLOAT,
  ProgDz          FLOAT,
  RownPrzyspDrgO  FLOAT,
  CNP             FLOAT,
  PozUfnosc       VARCHAR(250),
  CONSTRAINT PK_PDrgOgln PRIMARY KEY (ID),
  CONSTRAINT UQ_PDrgOgln UNIQUE (IDSesjaPom, IDCzynn)
);

-- Hand-transmitted vibration (10100).
CREATE TABLE PDrgKonc (
  ID              INTEGER NOT NULL,
  IDSesjaPom      INTEGER NOT NULL,
  IDCzynn         INTEGER NOT NULL,
  PlaszDrgK       INTEGER,
  WspSzczKk       FLOAT,
  PrzyspDrgK      FLOAT,
  WartDopKK       FLOAT,
  WartDopKM       FLOAT,
  AWEQX           FLOAT,
  AWEQY           FLOAT,
  AWEQZ           FLOAT,
  KX              FLOAT,
  KY              FLOAT,
  KZ              FLOAT,
  PrzyspDrgK01    FLOAT,
  WartDopKK01     FLOAT,
  WartDopKM01     FLOAT,
  Wersja          CHAR(1),
  ProgDz          FLOAT,
  RownPrzyspDrgK  FLOAT,
  CNP             FLOAT,
  PozUfnosc       VARCHAR(250),
  CONSTRAINT PK_PDrgKonc PRIMARY KEY (ID),
  CONSTRAINT UQ_PDrgKonc UNIQUE (IDSesjaPom, IDCzynn)
);

-- The activities of a vibration card, one row each, numbered within the card (POMIARID 1, 2,
-- ...): the activity or source, its description, the effective (and on version-1 cards the peak)
-- frequency-weighted accelerations per axis [m/s^2] and the exposure time [min].
-- Whole-body, card version 1.
CREATE TABLE PDRGOP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  AWRMSX        FLOAT,
  AWRMSY        FLOAT,
  AWRMSZ        FLOAT,
  AWPEAKX       FLOAT,
  AWPEAKY       FLOAT,
  AWPEAKZ       FLOAT,
  T             SMALLINT,
  CONSTRAINT PK_PDRGOP PRIMARY KEY (ID, POMIARID)
);

-- Whole-body, card versions 2 and 3.
CREATE TABLE PDRGOP01 (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  AWRMSX        FLOAT,
  AWRMSY        FLOAT,
  AWRMSZ        FLOAT,
  T             SMALLINT,
  CONSTRAINT PK_PDRGOP01 PRIMARY KEY (ID, POMIARID)
);

-- Hand-transmitted, card version 1.
CREATE TABLE PDRGKP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  AWRMSX        FLOAT,
  AWRMSY        FLOAT,
  AWRMSZ        FLOAT,
  AWPEAKX       FLOAT,
  AWPEAKY       FLOAT,
  AWPEAKZ       FLOAT,
  T             SMALLINT,
  CONSTRAINT PK_PDRGKP PRIMARY KEY (ID, POMIARID)
);

-- Hand-transmitted, card version 2 (corrected effective accelerations).
CREATE TABLE PDRGKP01 (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  AWRMSX        FLOAT,
  AWRMSY        FLOAT,
  AWRMSZ        FLOAT,
  T             SMALLINT,
  CONSTRAINT PK_PDRGKP01 PRIMARY KEY (ID, POMIARID)
);

-- A measurement row belongs to the session's measurement (PCzynSes) whose ID it carries.
ALTER TABLE PDRGKONC ADD CONSTRAINT FK_PDRGKONC_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PDRGOGLN ADD CONSTRAINT FK_PDRGOGLN_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PDRGKP ADD CONSTRAINT FK_PDRGKP_Karta FOREIGN KEY (ID) REFERENCES PDRGKONC (ID);
ALTER TABLE PDRGKP01 ADD CONSTRAINT FK_PDRGKP01_Karta FOREIGN KEY (ID) REFERENCES PDRGKONC (ID);
ALTER TABLE PDRGOP ADD CONSTRAINT FK_PDRGOP_Karta FOREIGN KEY (ID) REFERENCES PDRGOGLN (ID);
ALTER TABLE PDRGOP01 ADD CONSTRAINT FK_PDRGOP01_Karta FOREIGN KEY (ID) REFERENCES PDRGOGLN (ID);
