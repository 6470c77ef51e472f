-- Lighting: the two norm dictionaries of room, zone, task and activity types (read only by the
-- program; each a tree stored level by level) and the measurement values of the five lighting
-- factors, one row per measurement session and factor, keyed by the measurement's PCzynSes ID.
-- The card editors add their own tables of readings.

-- Room types of the lighting norm before 2004-11-09: smallest admissible mean illuminance [lx]
-- and glare class (1..3); headings carry 0.
CREATE TABLE DNDSOsw (
  ID         INTEGER NOT NULL,
  NazwaPom   VARCHAR(255),
  DopNatz    FLOAT DEFAULT 0,
  KlasaOlsn  INTEGER DEFAULT 0,
  IdRodz     INTEGER DEFAULT 0,
  Poziom     INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_DNDSOsw PRIMARY KEY (ID)
);
CREATE INDEX IX_DNDSOsw_Poziom ON DNDSOsw (Poziom);

-- Room, zone, task and activity types of the norm from 2004-11-09: required maintained
-- illuminance of the task area [lx] and smallest colour rendering index Ra; headings carry 0.
CREATE TABLE DNDSOsw1 (
  ID         INTEGER NOT NULL,
  NazwaPom   VARCHAR(255),
  IdRodz     INTEGER DEFAULT 0,
  Poziom     INTEGER DEFAULT 0 NOT NULL,
  DopNatz    INTEGER DEFAULT 0,
  WskOdBarw  INTEGER DEFAULT 0,
  CONSTRAINT PK_DNDSOsw1 PRIMARY KEY (ID)
);
CREATE INDEX IX_DNDSOsw1_Poziom ON DNDSOsw1 (Poziom);

-- Illuminance (10300).
CREATE TABLE POswNatz (
  ID             INTEGER NOT NULL,
  IDSesjaPom     INTEGER NOT NULL,
  IDCzynn        INTEGER NOT NULL,
  IDPomiesz      INTEGER,
  OswNatz        FLOAT,
  WartDopOswN    FLOAT,
  NrPlaszcz      INTEGER,
  NazwaPlaszcz   VARCHAR(40),
  NazwaPomiesz   VARCHAR(255),
  OswNatzOt      FLOAT,
  WartDopOswNOt  FLOAT,
  Wersja         SMALLINT,
  OswNatNP       FLOAT,
  PozUfnosc      VARCHAR(250),
  CONSTRAINT PK_POswNatz PRIMARY KEY (ID),
  CONSTRAINT UQ_POswNatz UNIQUE (IDSesjaPom, IDCzynn)
);

-- Uniformity of illuminance (10500).
CREATE TABLE POswRown (
  ID             INTEGER NOT NULL,
  IDSesjaPom     INTEGER NOT NULL,
  IDCzynn        INTEGER NOT NULL,
  RodzPomieszR   SMALLINT,
  OswRown        FLOAT,
  WartDopOswR    FLOAT,
  WartDopOswROt  FLOAT,
  NrPlaszcz      INTEGER,
  NazwaPlaszcz   VARCHAR(40),
  OswRownOt      FLOAT,
  OswRownNP      FLOAT,
  Wersja         SMALLINT,
  PozUfnosc      VARCHAR(250),
  CONSTRAINT PK_POswRown PRIMARY KEY (ID),
  CONSTRAINT UQ_POswRown UNIQUE (IDSesjaPom, IDCzynn)
);

-- Glare (10400).
CREATE TABLE POswOlsn (
  ID             INTEGER NOT NULL,
  IDSesjaPom     INTEGER NOT NULL,
  IDCzynn        INTEGER NOT NULL,
  IDPomiesz      INTEGER,
  OswNatz        FLOAT,
  KlasaOlsn      SMALLINT,
  PlaOpr         SMALLINT,
  TypOpr         SMALLINT,
  KatOpr         SMALLINT,
  OswOlsn        FLOAT,
  WartDopOswO    FLOAT,
  OswOlsnNP      FLOAT,
  Wersja         SMALLINT,
  PozUfnosc      VARCHAR(250),
  CONSTRAINT PK_POswOlsn PRIMARY KEY (ID),
  CONSTRAINT UQ_POswOlsn UNIQUE (IDSesjaPom, IDCzynn)
);

-- Colour rendering (10700); RodzPomieszB holds a DNDSOsw1 ID in version 2.
CREATE TABLE POswBarw (
  ID             INTEGER NOT NULL,
  IDSesjaPom     INTEGER NOT NULL,
  IDCzynn        INTEGER NOT NULL,
  RodzPomieszB   INTEGER,
  OswBarw        FLOAT,
  WartDopOswB    FLOAT,
  NazwaPom       VARCHAR(255),
  Wersja         SMALLINT,
  CONSTRAINT PK_POswBarw PRIMARY KEY (ID),
  CONSTRAINT UQ_POswBarw UNIQUE (IDSesjaPom, IDCzynn)
);

-- Flicker and stroboscopic effects (10600); the luminaire columns belong to the card.
CREATE TABLE POswTetn (
  ID             INTEGER NOT NULL,
  IDSesjaPom     INTEGER NOT NULL,
  IDCzynn        INTEGER NOT NULL,
  RodzMaszynT    SMALLINT,
  TypOprawy      VARCHAR(30),
  OprSel         CHAR(1),
  OprZasil       CHAR(1),
  OprStrob       CHAR(1),
  OprZaplon      CHAR(1),
  Wersja         SMALLINT,
  CONSTRAINT PK_POswTetn PRIMARY KEY (ID),
  CONSTRAINT UQ_POswTetn UNIQUE (IDSesjaPom, IDCzynn)
);

-- The readings of a version-1 illuminance card (POswNatz) and of a version-1 uniformity card
-- (POswRown), numbered within the card (ID = the card's ID): the illuminance [lx], the
-- activity and the measuring plane (1 to 10) with its name.
CREATE TABLE POSWNP (
  ID             INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  OSWNATZ        FLOAT,
  CZYNNOSC       VARCHAR(75),
  NRPLASZCZ      INTEGER,
  NAZWAPLASZCZ   VARCHAR(40),
  CONSTRAINT PK_POSWNP PRIMARY KEY (ID, POMIARID)
);
CREATE TABLE POSWRP (
  ID             INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  OSWNATZ        FLOAT,
  CZYNNOSC       VARCHAR(75),
  NRPLASZCZ      INTEGER,
  NAZWAPLASZCZ   VARCHAR(40),
  CONSTRAINT PK_POSWRP PRIMARY KEY (ID, POMIARID)
);

-- Version-2 illuminance (POswNatz) and uniformity (POswRown) cards: the room, zone, task or
-- activity types of the card (IDPOM numbered within the card) with the required maintained
-- illuminance of the task area, and under each type its readings (POMIARID numbered within the
-- type) with their plane and field ('zadania' the task area, any other text the surroundings).
CREATE TABLE POSWNP_01 (
  ID             INTEGER NOT NULL,
  IDPOM          INTEGER NOT NULL,
  IDDNDSOSW1     INTEGER NOT NULL,
  NAZWA          VARCHAR(255),
  WARTDOPNAT     FLOAT,
  CONSTRAINT PK_POSWNP_01 PRIMARY KEY (ID, IDPOM)
);
CREATE TABLE POSWNPP_01 (
  ID             INTEGER NOT NULL,
  IDPOM          INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  CZYNNOSC       VARCHAR(75),
  NRPLASZCZ      INTEGER,
  NAZWAPLASZCZ   VARCHAR(40),
  MIEJSCEPOM     VARCHAR(15),
  OSWNATZ        FLOAT,
  CONSTRAINT PK_POSWNPP_01 PRIMARY KEY (ID, IDPOM, POMIARID)
);
CREATE TABLE POSWRP_01 (
  ID             INTEGER NOT NULL,
  IDPOM          INTEGER NOT NULL,
  IDDNDSOSW1     INTEGER NOT NULL,
  NAZWA          VARCHAR(255),
  WARTDOPNAT     FLOAT,
  CONSTRAINT PK_POSWRP_01 PRIMARY KEY (ID, IDPOM)
);
CREATE TABLE POSWRPP_01 (
  ID             INTEGER NOT NULL,
  IDPOM          INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  CZYNNOSC       VARCHAR(75),
  NRPLASZCZ      INTEGER,
  NAZWAPLASZCZ   VARCHAR(40),
  MIEJSCEPOM     VARCHAR(15),
  OSWNATZ        FLOAT,
  CONSTRAINT PK_POSWRPP_01 PRIMARY KEY (ID, IDPOM, POMIARID)
);

-- Version-2 glare card (POswOlsn): the luminance of each glare source [kcd/m2] with the activity
-- and the source's kind and position.
CREATE TABLE POSWOP_01 (
  ID             INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  CZYNNOSC       VARCHAR(75),
  OSWOLSN        FLOAT,
  NAZWAZRODLA    VARCHAR(80),
  CONSTRAINT PK_POSWOP_01 PRIMARY KEY (ID, POMIARID)
);

-- Version-2 colour-rendering card (POswBarw): the room/task types with their required Ra and
-- under each type its light sources (NRPOM numbered within the type) with their Ra.
CREATE TABLE POSWBP_01 (
  ID             INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  POMID          INTEGER,
  POMNAZWA       VARCHAR(255),
  WYMRA          FLOAT,
  CONSTRAINT PK_POSWBP_01 PRIMARY KEY (ID, POMIARID)
);
CREATE TABLE POSWBPP_01 (
  ID             INTEGER NOT NULL,
  POMIARID       INTEGER NOT NULL,
  NRPOM          INTEGER NOT NULL,
  POMID          INTEGER,
  CZYNNOSC       VARCHAR(75),
  NAZWAZRODLA    VARCHAR(40),
  WYZRA          FLOAT,
  CONSTRAINT PK_POSWBPP_01 PRIMARY KEY (ID, POMIARID, NRPOM)
);

-- A measurement row belongs to the session's measurement (PCzynSes) whose ID it carries.
ALTER TABLE POSWNATZ ADD CONSTRAINT FK_POSWNATZ_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE POSWOLSN ADD CONSTRAINT FK_POSWOLSN_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE POSWROWN ADD CONSTRAINT FK_POSWROWN_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE POSWTETN ADD CONSTRAINT FK_POSWTETN_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE POSWBARW ADD CONSTRAINT FK_POSWBARW_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE POSWNP ADD CONSTRAINT FK_POSWNP_Karta FOREIGN KEY (ID) REFERENCES POSWNATZ (ID);
ALTER TABLE POSWRP ADD CONSTRAINT FK_POSWRP_Karta FOREIGN KEY (ID) REFERENCES POSWROWN (ID);
ALTER TABLE POSWNPP_01 ADD CONSTRAINT FK_POSWNPP_01_Karta FOREIGN KEY (ID) REFERENCES POSWNATZ (ID);
ALTER TABLE POSWNP_01 ADD CONSTRAINT FK_POSWNP_01_Karta FOREIGN KEY (ID) REFERENCES POSWNATZ (ID);
ALTER TABLE POSWRPP_01 ADD CONSTRAINT FK_POSWRPP_01_Karta FOREIGN KEY (ID) REFERENCES POSWROWN (ID);
ALTER TABLE POSWRP_01 ADD CONSTRAINT FK_POSWRP_01_Karta FOREIGN KEY (ID) REFERENCES POSWROWN (ID);
ALTER TABLE POSWOP_01 ADD CONSTRAINT FK_POSWOP_01_Karta FOREIGN KEY (ID) REFERENCES POSWOLSN (ID);
ALTER TABLE POSWBPP_01 ADD CONSTRAINT FK_POSWBPP_01_Karta FOREIGN KEY (ID) REFERENCES POSWBARW (ID);
ALTER TABLE POSWBP_01 ADD CONSTRAINT FK_POSWBP_01_Karta FOREIGN KEY (ID) REFERENCES POSWBARW (ID);
